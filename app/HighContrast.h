// SPDX-License-Identifier: MIT
#pragma once

#include "StyleRegistry.h"

#include <QObject>
#include <QString>

#include <functional>

namespace tavrelin {

// Whether the system asks for high contrast: on Windows, its High Contrast setting. Elsewhere
// never: Qt 6.4 passes no such wish on from the Linux desktops.
bool systemHighContrast();

// Keeps the window's look: the named style, or, while the system asks for high contrast, the
// high-contrast look (the same boxes in the system's colours). A switch made while the program
// runs is followed: Windows announces it as a change of the system's colours, which reaches the
// application as a palette change.
class LookKeeper : public QObject
{
public:
    using Detector = std::function<bool()>;

    LookKeeper(StyleRegistry registry, QString styleName, Detector wantsHighContrast = systemHighContrast,
               QObject *parent = nullptr);

    // Sets the look the system asks for now. False when there is no style of that name (after
    // saying so, if asked to).
    bool apply(bool showErrorDialog);

    bool highContrast() const { return m_highContrast; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    StyleRegistry m_registry;
    QString m_styleName;
    Detector m_wantsHighContrast;
    bool m_highContrast = false;
    bool m_applying = false;
};

} // namespace tavrelin
