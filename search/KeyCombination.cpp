// SPDX-License-Identifier: MIT
#include "KeyCombination.h"

#include <algorithm>
#include <array>

namespace tavrelin {

namespace {

// The four modifiers: their bit, name, Qt's modifier flag, the keys that are them, and every
// spelling the texts use or a reader types (lower case).
struct Modifier
{
    // The KeyChord flag this modifier sets in a chord's modifier bits.
    unsigned bit;
    const char16_t *name;
    Qt::KeyboardModifier qtModifier;
    std::array<int, 3> qtKeys; // 0 where unused
    // Unfilled slots are null pointers, which isSpelledAs skips.
    std::array<const char16_t *, 5> spellings;
};
// Row order is the order chordText writes modifiers in: Ctrl, Alt, Shift, Win.
constexpr Modifier modifierTable[] = {
    { KeyChord::Ctrl, u"Ctrl", Qt::ControlModifier, { Qt::Key_Control }, { u"ctrl", u"control" } },
    { KeyChord::Alt, u"Alt", Qt::AltModifier, { Qt::Key_Alt }, { u"alt" } },
    { KeyChord::Shift, u"Shift", Qt::ShiftModifier, { Qt::Key_Shift }, { u"shift" } },
    { KeyChord::Win,
      u"Win",
      Qt::MetaModifier,
      { Qt::Key_Meta, Qt::Key_Super_L, Qt::Key_Super_R },
      { u"windows", u"win", u"meta", u"super", u"logo" } },
};

// Every other named key: its canonical name, the Qt keys that are it, and its spellings.
struct NamedKey
{
    const char16_t *name;
    std::array<int, 2> qtKeys; // 0 where unused
    std::array<const char16_t *, 4> spellings;
};
// Spellings are compared with the lower-cased name, so each entry must be lower case;
// canonicalKeyName checks the modifier table before this one.
constexpr NamedKey keyTable[] = {
    { u"Enter", { Qt::Key_Return, Qt::Key_Enter }, { u"enter", u"return", u"回车" } },
    { u"Space", { Qt::Key_Space }, { u"space", u"空格", u"space空格" } },
    { u"Del", { Qt::Key_Delete }, { u"del", u"delete" } },
    { u"Esc", { Qt::Key_Escape }, { u"esc", u"escape" } },
    { u"PrintScreen", { Qt::Key_Print, Qt::Key_SysReq }, { u"printscreen", u"print", u"prtsc", u"prtscn" } },
    { u"Break", { Qt::Key_Pause, Qt::Key_Cancel }, { u"break", u"pause" } },
    { u"NumLock", { Qt::Key_NumLock }, { u"numlock" } },
    { u"Home", { Qt::Key_Home }, { u"home" } },
    { u"End", { Qt::Key_End }, { u"end" } },
    { u"Tab", { Qt::Key_Tab }, { u"tab" } },
    { u"BackSpace", { Qt::Key_Backspace }, { u"backspace" } },
    { u"Ins", { Qt::Key_Insert }, { u"insert", u"ins" } },
    { u"PgUp", { Qt::Key_PageUp }, { u"pageup", u"pgup" } },
    { u"PgDn", { Qt::Key_PageDown }, { u"pagedown", u"pgdn" } },
    { u"Up", { Qt::Key_Up }, { u"up" } },
    { u"Down", { Qt::Key_Down }, { u"down" } },
    { u"Left", { Qt::Key_Left }, { u"left" } },
    { u"Right", { Qt::Key_Right }, { u"right" } },
    { u"CapsLock", { Qt::Key_CapsLock }, { u"capslock" } },
    { u"ScrollLock", { Qt::Key_ScrollLock }, { u"scrolllock" } },
    { u"Menu", { Qt::Key_Menu }, { u"menu" } },
};

template <typename Row> bool isSpelledAs(const Row &row, QStringView lower)
{
    return std::any_of(row.spellings.begin(), row.spellings.end(),
                       [lower](const char16_t *spelling) { return spelling && lower == QStringView(spelling); });
}

template <typename Row> bool isQtKeyOf(const Row &row, int qtKey)
{
    // A zero key is refused first; otherwise it would match the zero padding of every row.
    return qtKey != 0 && std::find(row.qtKeys.begin(), row.qtKeys.end(), qtKey) != row.qtKeys.end();
}

unsigned modifierBit(QStringView canonical)
{
    for (const Modifier &m : modifierTable) {
        if (canonical == QStringView(m.name))
            return m.bit;
    }
    return 0;
}

bool isFunctionKey(QStringView lower)
{
    if (lower.size() < 2 || lower.size() > 3 || lower.front() != u'f')
        return false;
    bool ok = false;
    const int n = lower.sliced(1).toInt(&ok);
    // Accepts f1 to f24: "f01" fails the leading-zero check, "f25" the range, and "f" or "f100"
    // the length test.
    return ok && n >= 1 && n <= 24 && lower.at(1) != u'0';
}

// "数字键盘的星号(*)", "数字键盘上的斜杠（/）": a key of the number pad, named by the character in
// brackets.
QString numberPadKey(QStringView name)
{
    if (!name.contains(u"数字键盘"))
        return {};
    for (const auto [open, close] : { std::pair{ u'(', u')' }, std::pair{ u'（', u'）' } }) {
        const qsizetype at = name.indexOf(open);
        // The closing bracket must sit exactly two places after the opening one, so one character
        // lies between: "星号(*)" gives "Num*". Only the first opening bracket of each kind is
        // tried.
        if (at >= 0 && name.indexOf(close, at) == at + 2)
            return QStringLiteral("Num") + name.at(at + 1);
    }
    return {};
}

} // namespace

QString canonicalKeyName(QStringView name)
{
    name = name.trimmed();
    // "左边的ALT", "右边的Shift": which of two keys is held does not change the combination.
    for (const char16_t *side : { u"左边的", u"右边的", u"左侧", u"右侧", u"左", u"右" }) {
        // Longer prefixes come first so that "左边的" is removed whole rather than just "左"; a name
        // that is only a prefix, such as "左", is kept as it is.
        if (name.startsWith(side) && name.size() > QStringView(side).size()) {
            name = name.sliced(QStringView(side).size());
            break;
        }
    }
    // Tried before the 键 suffix is dropped and before lower-casing; the bracketed character is
    // returned unchanged after "Num".
    if (const QString pad = numberPadKey(name); !pad.isEmpty())
        return pad;
    // "空格键", "Shift键": the 键 (key) suffix is a word, not part of the name.
    if (name.size() > 1 && name.endsWith(u'键'))
        name.chop(1);
    if (name.isEmpty())
        return {};
    const QString lower = name.toString().toLower();
    for (const Modifier &m : modifierTable) {
        if (isSpelledAs(m, lower))
            return QString::fromUtf16(m.name);
    }
    for (const NamedKey &k : keyTable) {
        if (isSpelledAs(k, lower))
            return QString::fromUtf16(k.name);
    }
    if (isFunctionKey(lower))
        return lower.toUpper();
    // A single printable ASCII character is upper-cased: "a" gives "A", "+" stays "+". Any other
    // name gives an empty result, which parseKeySequence treats as failure.
    if (name.size() == 1 && name.front().unicode() > 0x20 && name.front().unicode() < 0x7F)
        return name.toString().toUpper();
    return {};
}

std::optional<KeySequence> parseKeySequence(QStringView text)
{
    // Split at "+", but not inside brackets ("加号(+)"); a "+" where a key is due is the key.
    QStringList parts;
    QString part;
    int depth = 0;
    for (const QChar c : text) {
        // ASCII and full-width brackets both nest; a closing bracket with no open one leaves the
        // depth at zero.
        if (c == u'(' || c == u'（')
            ++depth;
        else if ((c == u')' || c == u'）') && depth > 0)
            --depth;
        // A "+" splits only when the part so far holds more than spaces; otherwise it joins the
        // part, so "Ctrl++" yields "Ctrl" and "+".
        if (c == u'+' && depth == 0 && !part.trimmed().isEmpty()) {
            parts.append(part);
            part.clear();
        } else {
            part.append(c);
        }
    }
    // In "Ctrl+Shift+" the last "+" was taken as a separator, leaving an empty part, so a "+" key
    // part is added when the trimmed text ends in "+".
    if (!part.trimmed().isEmpty())
        parts.append(part);
    else if (!parts.isEmpty() && text.trimmed().endsWith(u'+'))
        parts.append(QStringLiteral("+")); // "Ctrl+Shift+": the last "+" is the key
    if (parts.isEmpty())
        return std::nullopt;

    KeySequence sequence;
    KeyChord chord;
    bool open = false; // a chord has begun and has no key yet
    // Each part that is not a modifier ends the current chord: "Ctrl+A+B" gives two chords, Ctrl+A
    // and B.
    for (const QString &p : std::as_const(parts)) {
        const QString key = canonicalKeyName(p);
        // One unknown part rejects the whole text.
        if (key.isEmpty())
            return std::nullopt;
        if (const unsigned bit = modifierBit(key)) {
            chord.modifiers |= bit;
            open = true;
            continue;
        }
        // NumLock before a number-pad key is the lock that makes the key a digit pad key.
        if (!sequence.isEmpty() && key.startsWith(QLatin1String("Num")) && key.size() == 4
            && sequence.constLast().key == QLatin1String("NumLock") && sequence.constLast().modifiers == 0 && !open) {
            sequence.removeLast();
        }
        chord.key = key;
        sequence.append(chord);
        chord = KeyChord();
        open = false;
    }
    if (open)
        sequence.append(chord); // modifiers alone: Ctrl+Shift
    return sequence;
}

unsigned chordModifiers(Qt::KeyboardModifiers modifiers)
{
    unsigned bits = 0;
    for (const Modifier &m : modifierTable) {
        if (modifiers & m.qtModifier)
            bits |= m.bit;
    }
    return bits;
}

unsigned modifierOfKey(int qtKey)
{
    for (const Modifier &m : modifierTable) {
        if (isQtKeyOf(m, qtKey))
            return m.bit;
    }
    return 0;
}

std::optional<KeyChord> chordFromKeyPress(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // A modifier or AltGr pressed on its own makes no chord.
    if (modifierOfKey(qtKey) || qtKey == Qt::Key_AltGr)
        return std::nullopt;
    KeyChord chord;
    chord.modifiers = chordModifiers(modifiers);
    // The keypad flag has no chord bit; it only adds the "Num" prefix to printable keys below.
    const bool pad = modifiers & Qt::KeypadModifier;
    if (qtKey == Qt::Key_Backtab) { // Shift+Tab, as X11 and Windows report it
        chord.key = QStringLiteral("Tab");
        chord.modifiers |= KeyChord::Shift;
        return chord;
    }
    // Named keys are checked before function keys and characters, so a keypad Enter still gives
    // "Enter" without the prefix.
    for (const NamedKey &k : keyTable) {
        if (isQtKeyOf(k, qtKey)) {
            chord.key = QString::fromUtf16(k.name);
            return chord;
        }
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
        chord.key = QStringLiteral("F%1").arg(qtKey - Qt::Key_F1 + 1);
        return chord;
    }
    // Qt's codes for printable ASCII keys equal the character codes; with the keypad flag "*"
    // gives "Num*", the same name numberPadKey builds.
    if (qtKey > 0x20 && qtKey < 0x7F) {
        const QChar c = QChar(char16_t(qtKey)).toUpper();
        chord.key = pad ? QStringLiteral("Num") + c : QString(c);
        return chord;
    }
    return std::nullopt; // a key the texts cannot name
}

QString chordText(const KeyChord &chord)
{
    QStringList parts;
    // Modifiers come out in table order whatever order they were typed: Ctrl and Shift with key
    // "A" give "Ctrl+Shift+A", and an empty key leaves "Ctrl+Shift".
    for (const Modifier &m : modifierTable) {
        if (chord.modifiers & m.bit)
            parts << QString::fromUtf16(m.name);
    }
    if (!chord.key.isEmpty())
        parts << chord.key;
    return parts.join(u'+');
}

QString sequenceText(const KeySequence &sequence)
{
    QStringList chords;
    for (const KeyChord &chord : sequence)
        chords << chordText(chord);
    // Chords are joined with a comma and a space, as in "Ctrl+K, Ctrl+C".
    return chords.join(QStringLiteral(", "));
}

} // namespace tavrelin
