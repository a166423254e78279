// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

#include <memory>

namespace tavrelin {

struct KeyboardLayout
{
    quintptr handle = 0;
    QString displayName;        // what the system's language bar shows
    bool isInputMethod = false; // an input method editor, not a plain keyboard layout
};

// The system's keyboard layouts: the one seam between the switching rules and the platform.
class KeyboardLayouts
{
public:
    virtual ~KeyboardLayouts() = default;
    virtual QList<KeyboardLayout> installed() const = 0;
    virtual quintptr active() const = 0;
    virtual void activate(quintptr handle) = 0;
};

// The platform's layouts where the program switches them (Windows); null elsewhere.
std::unique_ptr<KeyboardLayouts> systemKeyboardLayouts();

// Switches to a named input method while a control has the focus and back afterwards, as a
// Windows control with an input-method name does:
// - focus in: the named input method if it is installed; if not, but some other input method
//   is, the layout that was active at start; with no input method installed, nothing;
// - focus out: the layout that was active at start;
// - when the layout active at start is itself the named input method (names compared without
//   regard to case), nothing switches at all.
class InputMethodSwitcher
{
public:
    // Remembers the layout active now as the start layout.
    InputMethodSwitcher(KeyboardLayouts &layouts, QString inputMethodName);

    void focusIn();
    void focusOut();

private:
    bool isNamedInputMethod(const KeyboardLayout &layout) const;

    KeyboardLayouts &m_layouts;
    const QString m_name;
    const quintptr m_startLayout;
    bool m_startIsNamed = false;
};

} // namespace tavrelin
