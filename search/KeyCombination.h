// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <Qt>

#include <optional>

namespace tavrelin {

// One chord: modifiers held and at most one other key. Keys carry canonical names ("A", "F4",
// "Enter", "Space", "Del", "Num*", "+"); an empty key is a chord of modifiers alone
// (Ctrl+Shift).
struct KeyChord
{
    enum Modifier : unsigned { Ctrl = 1, Alt = 2, Shift = 4, Win = 8 };
    unsigned modifiers = 0;
    QString key;

    bool operator==(const KeyChord &other) const { return modifiers == other.modifiers && key == other.key; }
    bool operator!=(const KeyChord &other) const { return !(*this == other); }
};

// Chords pressed one after the other; Alt+空格+C is Alt+Space, then C.
using KeySequence = QList<KeyChord>;

// Reads a key combination as the texts write them: any case, any order of the modifiers,
// synonyms (Windows = Win, 回车 = Enter = Return, 空格 = 空格键 = Space, Del = Delete, Esc =
// Escape), keys of the number pad ("数字键盘的星号(*)"), NumLock before a number-pad key as the
// lock it is, "+" as a key where a key is due ("Alt+Shift+ +", "Ctrl+Shift+"). Nothing when a
// part names no key (双击文件, 右侧SHIFT键八秒钟, 拖动文件).
std::optional<KeySequence> parseKeySequence(QStringView text);

// The canonical name of one key as the texts would write it ("Ctrl", "PrintScreen", "F1",
// "A"), or an empty string when the text names no key.
QString canonicalKeyName(QStringView name);

// The chord of a key press as Qt reports it (the logo key is Qt's Meta). Nothing for a
// modifier key on its own, whose chord is only known when it is released.
std::optional<KeyChord> chordFromKeyPress(int qtKey, Qt::KeyboardModifiers modifiers);
// The modifiers of a chord, from Qt's.
unsigned chordModifiers(Qt::KeyboardModifiers modifiers);
// The chord modifier that a modifier key itself stands for (Key_Control: Ctrl), or 0.
unsigned modifierOfKey(int qtKey);

// How a chord is shown: Ctrl+Alt+Shift+Win+Key.
QString chordText(const KeyChord &chord);
QString sequenceText(const KeySequence &sequence);

} // namespace tavrelin
