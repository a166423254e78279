// SPDX-License-Identifier: MIT
// The system's keyboard layouts, named as the language bar names input methods.
#include "InputMethodSwitcher.h"

#include <qt_windows.h>

#include <imm.h>

#include <iterator>

namespace tavrelin {

namespace {

class WindowsKeyboardLayouts final : public KeyboardLayouts
{
public:
    QList<KeyboardLayout> installed() const override
    {
        // The first call, with no buffer, yields the count; the second fills the list, and only
        // the number it reports as copied is read, so a list that shrank in between is not
        // overrun.
        const int count = GetKeyboardLayoutList(0, nullptr);
        // A negative count is clamped so that the list is never given a negative size.
        QList<HKL> handles(qMax(count, 0));
        const int got = count > 0 ? GetKeyboardLayoutList(count, handles.data()) : 0;
        QList<KeyboardLayout> layouts;
        for (int i = 0; i < got; ++i) {
            KeyboardLayout layout;
            layout.handle = reinterpret_cast<quintptr>(handles.at(i));
            layout.isInputMethod = ImmIsIME(handles.at(i));
            if (layout.isInputMethod) {
                // Plain layouts keep an empty name; the description length is capped at the buffer
                // size before it is converted.
                wchar_t name[256] = {};
                const UINT length = ImmGetDescriptionW(handles.at(i), name, UINT(std::size(name)));
                layout.displayName = QString::fromWCharArray(name, int(qMin<UINT>(length, std::size(name))));
            }
            layouts.append(layout);
        }
        return layouts;
    }

    // Thread id 0 asks for the calling thread's active layout.
    quintptr active() const override { return reinterpret_cast<quintptr>(GetKeyboardLayout(0)); }

    void activate(quintptr handle) override { ActivateKeyboardLayout(reinterpret_cast<HKL>(handle), KLF_ACTIVATE); }
};

} // namespace

std::unique_ptr<KeyboardLayouts> systemKeyboardLayouts()
{
    return std::make_unique<WindowsKeyboardLayouts>();
}

} // namespace tavrelin
