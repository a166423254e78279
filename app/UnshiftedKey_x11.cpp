// SPDX-License-Identifier: MIT
// X11: the keysym at the first level of the pressed keycode, in the group (layout) in effect.
#include "UnshiftedKey.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <xkbcommon/xkbcommon-x11.h>

#include <memory>

namespace tavrelin {

namespace {

template <auto Free> struct Deleter
{
    template <typename T> void operator()(T *p) const { Free(p); }
};
using Context = std::unique_ptr<xkb_context, Deleter<xkb_context_unref>>;
using Keymap = std::unique_ptr<xkb_keymap, Deleter<xkb_keymap_unref>>;
using State = std::unique_ptr<xkb_state, Deleter<xkb_state_unref>>;

// A printable ASCII character as Qt's key code (letters in upper case, as Qt has them).
int qtKeyOfCharacter(uint32_t c)
{
    if (c <= 0x20 || c >= 0x7F)
        return 0;
    return (c >= 'a' && c <= 'z') ? int(c - 'a' + 'A') : int(c);
}

} // namespace

int unshiftedKey(const QKeyEvent &event)
{
    const int reported = event.key();
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    const xkb_keycode_t keycode = event.nativeScanCode();
    if (!x11 || !x11->connection() || keycode == 0)
        return reported;
    // Read afresh on each press: the reader may have switched layouts, and this runs only for
    // presses made with Shift in the key field.
    xcb_connection_t *connection = x11->connection();
    if (!xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr))
        return reported;
    const int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
    const Context context(xkb_context_new(XKB_CONTEXT_NO_DEFAULT_INCLUDES));
    if (device < 0 || !context)
        return reported;
    const Keymap keymap(xkb_x11_keymap_new_from_device(context.get(), connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap)
        return reported;
    const State state(xkb_x11_state_new_from_device(keymap.get(), connection, device));
    const xkb_layout_index_t layout = state ? xkb_state_key_get_layout(state.get(), keycode) : 0;
    const xkb_keysym_t *symbols = nullptr;
    if (layout == XKB_LAYOUT_INVALID
        || xkb_keymap_key_get_syms_by_level(keymap.get(), keycode, layout, 0, &symbols) < 1)
        return reported;
    const int key = qtKeyOfCharacter(xkb_keysym_to_utf32(symbols[0]));
    return key ? key : reported;
}

} // namespace tavrelin
