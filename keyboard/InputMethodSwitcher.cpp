// SPDX-License-Identifier: MIT
#include "InputMethodSwitcher.h"

#include <algorithm>

namespace tavrelin {

// The start layout counts as named only if it appears in the installed list as an input method
// whose name matches; a start handle missing from that list leaves the flag false, so switching
// stays on.
InputMethodSwitcher::InputMethodSwitcher(KeyboardLayouts &layouts, QString inputMethodName)
    : m_layouts(layouts), m_name(std::move(inputMethodName)), m_startLayout(layouts.active())
{
    const QList<KeyboardLayout> installed = m_layouts.installed();
    m_startIsNamed = std::any_of(installed.cbegin(), installed.cend(), [this](const KeyboardLayout &layout) {
        return layout.handle == m_startLayout && isNamedInputMethod(layout);
    });
}

bool InputMethodSwitcher::isNamedInputMethod(const KeyboardLayout &layout) const
{
    return layout.isInputMethod && layout.displayName.compare(m_name, Qt::CaseInsensitive) == 0;
}

void InputMethodSwitcher::focusIn()
{
    // An empty name turns both focus handlers into no-ops, just as a named start layout does.
    if (m_startIsNamed || m_name.isEmpty())
        return;
    // Installed layouts can change while the program runs: ask each time.
    const QList<KeyboardLayout> installed = m_layouts.installed();
    const auto named = std::find_if(installed.cbegin(), installed.cend(),
                                    [this](const KeyboardLayout &layout) { return isNamedInputMethod(layout); });
    // The first match in list order wins; without one, the start layout is restored only when some
    // input method is installed, so a system with plain layouts only is left as it is.
    if (named != installed.cend())
        m_layouts.activate(named->handle);
    else if (std::any_of(installed.cbegin(), installed.cend(), [](const KeyboardLayout &l) { return l.isInputMethod; }))
        m_layouts.activate(m_startLayout);
}

void InputMethodSwitcher::focusOut()
{
    if (m_startIsNamed || m_name.isEmpty())
        return;
    m_layouts.activate(m_startLayout);
}

} // namespace tavrelin
