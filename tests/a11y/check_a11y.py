# SPDX-License-Identifier: MIT
"""Reads the running program over the AT-SPI bus the way a screen reader does."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

TITLE = sys.argv[2]  # the caption: the program's name and its version
CATEGORIES = ["常见用法", "Ctrl快捷键", "Alt快捷键", "Shift快捷键", "对话框快捷键",
              "辅助键盘快捷键", "“Windows资源管理器”", "显示或隐藏“开始”功能"]
BUTTONS = ["退出", "软件更新", "打开 Zeltaro 网站", "打开 Pellavin 网站"]
maker_host = sys.argv[1]

passed = failed = 0


def check(what, ok, detail=""):
    global passed, failed
    if ok:
        passed += 1
        print(f"ok:   {what}")
    else:
        failed += 1
        print(f"FAIL: {what}" + (f"\n  {detail}" if detail else ""))
    return ok


def wait_for(seconds, probe):
    deadline = time.monotonic() + seconds
    while True:
        value = probe()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(0.1)


def switch_accessibility_on():
    """What a screen reader does as it starts: sets the bus's IsEnabled."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, -1, None)


def nodes(root):
    yield root
    for i in range(root.childCount):
        child = root.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child)


def find(root, role, name=None):
    return [n for n in nodes(root) if n.getRole() == role and (name is None or n.name == name)]


def has(node, state):
    return node.getState().contains(state)


def text_of(node):
    t = node.queryText()
    return t.getText(0, t.characterCount)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)
    time.sleep(0.3)


def click(node, button=1):
    ext = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(ext.x + ext.width // 2), str(ext.y + ext.height // 2),
                    "click", str(button)], check=True)


def app_on_bus():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Tavrelin":
            return app
    return None


switch_accessibility_on()
app = wait_for(15, app_on_bus)
if not check("the program joins the bus switched on after it started", app is not None):
    sys.exit(1)

frames = [app.getChildAtIndex(i) for i in range(app.childCount)]
check("the window is a frame named with the title",
      [(f.getRole(), f.name) for f in frames] == [(pyatspi.ROLE_FRAME, TITLE)],
      [(f.getRoleName(), f.name) for f in frames])
window = frames[0]

lists = find(window, pyatspi.ROLE_LIST, "快捷键类别")
check("the category list is there by its name", len(lists) == 1)
category_list = lists[0]
items = [category_list.getChildAtIndex(i) for i in range(category_list.childCount)]
check("the list has the eight categories, in order",
      [(i.getRole(), i.name) for i in items] == [(pyatspi.ROLE_LIST_ITEM, c) for c in CATEGORIES],
      [i.name for i in items])

memos = find(window, pyatspi.ROLE_TEXT, "快捷键说明")
check("the text area is there by its name", len(memos) == 1)
memo = memos[0]
check("the text area reads the introduction", text_of(memo).startswith("Tavrelin\n简介："), repr(text_of(memo)[:40]))

buttons = [window.getChildAtIndex(i) for i in range(window.childCount)]
buttons = [b.name for b in buttons if b.getRole() == pyatspi.ROLE_PUSH_BUTTON]
check("the four buttons have their Chinese names", sorted(buttons) == sorted(BUTTONS), buttons)
scroll = [b.name for b in find(window, pyatspi.ROLE_PUSH_BUTTON) if b.name not in BUTTONS]
check("the tab bar's scroll buttons are named in Chinese", scroll == ["向左滚动", "向右滚动"], scroll)

click(items[1])
check("a pick shows the category in the text area",
      wait_for(3, lambda: "Ctrl+C" in text_of(memo)), repr(text_of(memo)[:40]))


def focused():
    return [n for n in nodes(window) if has(n, pyatspi.STATE_FOCUSED)]


def expect_focus(what, role, name):
    found = wait_for(3, lambda: [(n.getRole(), n.name) for n in focused()] == [(role, name)] or None)
    check(f"focus: {what}", found, [(n.getRoleName(), n.name) for n in focused()])


expect_focus("the picked category, alone", pyatspi.ROLE_LIST_ITEM, "Ctrl快捷键")
for what, role, name in [("the text area", pyatspi.ROLE_TEXT, "快捷键说明"),
                         ("Zeltaro", pyatspi.ROLE_PUSH_BUTTON, "打开 Zeltaro 网站"),
                         ("Pellavin", pyatspi.ROLE_PUSH_BUTTON, "打开 Pellavin 网站"),
                         ("Exit", pyatspi.ROLE_PUSH_BUTTON, "退出"),
                         ("update", pyatspi.ROLE_PUSH_BUTTON, "软件更新"),
                         ("the current tab", pyatspi.ROLE_PAGE_TAB, "Tavrelin 快捷键"),
                         ("back to the category", pyatspi.ROLE_LIST_ITEM, "Ctrl快捷键")]:
    key("Tab")
    expect_focus(what, role, name)

def events_during(kinds, steps, seconds=3.0):
    """The sources of the events of `kinds` that happen while `steps` run, as (role, name)."""
    seen = []

    def on_event(event):
        try:
            seen.append((event.source.getRole(), event.source.name))
        except Exception:  # the source may be gone already
            pass

    def run():
        for step in steps:
            step()
        return False

    def stop():
        pyatspi.Registry.stop()
        return False

    for kind in kinds:
        pyatspi.Registry.registerEventListener(on_event, kind)
    GLib.timeout_add(300, run)
    GLib.timeout_add(int(seconds * 1000), stop)
    pyatspi.Registry.start()
    for kind in kinds:
        pyatspi.Registry.deregisterEventListener(on_event, kind)
    return seen


# Qt's own menu, in Chinese on an English desktop, as a screen reader hears it: the focus moving
# up over the window's own entries at its foot (find, export, print) to Qt's Select All.
heard = events_during(["object:state-changed:focused", "focus:"],
                      [lambda: click(memo, button=3)] + [lambda: key("Up")] * 4)
menu_items = [name for role, name in heard if role == pyatspi.ROLE_MENU_ITEM]
check("the text area's context menu is heard in Chinese",
      any(n.startswith("全选") for n in menu_items) and not any(n.startswith("Select") for n in menu_items),
      heard)
key("Escape")

tabs = find(window, pyatspi.ROLE_PAGE_TAB)
check("the two tabs have their names", [t.name for t in tabs] == ["Tavrelin 快捷键", "关于"], [t.name for t in tabs])
click(tabs[1])


def showing_labels():
    return [n.name for n in find(window, pyatspi.ROLE_LABEL) if has(n, pyatspi.STATE_SHOWING)]


expected = f"Orvessa {maker_host}      我为人人 人人为我"
wait_for(5, lambda: showing_labels() == [expected])
check("the About page reads the maker, the address and the motto",
      showing_labels() == [expected], showing_labels())

print(f"{passed} passed, {failed} failed")
sys.exit(1 if failed else 0)
