// SPDX-License-Identifier: MIT
#include "HighContrast.h"

#include <QApplication>
#include <QEvent>
#include <QScopedValueRollback>

namespace tavrelin {

LookKeeper::LookKeeper(StyleRegistry registry, QString styleName, Detector wantsHighContrast, QObject *parent)
    : QObject(parent), m_registry(std::move(registry)), m_styleName(std::move(styleName)),
      m_wantsHighContrast(std::move(wantsHighContrast))
{
    qApp->installEventFilter(this);
}

bool LookKeeper::apply(bool showErrorDialog)
{
    // Setting the look changes the palette too; that change is this one's, not the system's.
    const QScopedValueRollback<bool> applying(m_applying, true);
    const bool high = m_wantsHighContrast();
    if (!m_registry.trySetStyle(m_styleName, showErrorDialog,
                                high ? StyleRegistry::Contrast::High : StyleRegistry::Contrast::Normal))
        return false;
    m_highContrast = high;
    return true;
}

bool LookKeeper::eventFilter(QObject *watched, QEvent *event)
{
    // With high contrast on, new system colours are set again too: the sheet reads the palette
    // when it is set.
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange && !m_applying
        && (m_highContrast || m_wantsHighContrast()))
        apply(/*showErrorDialog=*/false);
    return QObject::eventFilter(watched, event);
}

} // namespace tavrelin
