// SPDX-License-Identifier: MIT
#include "KeyCombination.h"

namespace tavrelin {

namespace {

struct Alias
{
    const char16_t *spelling; // lower case
    const char16_t *canonical;
};

// Every spelling the texts use, and the usual ones a reader types.
constexpr Alias aliases[] = {
    { u"ctrl", u"Ctrl" },
    { u"control", u"Ctrl" },
    { u"alt", u"Alt" },
    { u"shift", u"Shift" },
    { u"windows", u"Win" },
    { u"win", u"Win" },
    { u"meta", u"Win" },
    { u"super", u"Win" },
    { u"logo", u"Win" },
    { u"enter", u"Enter" },
    { u"return", u"Enter" },
    { u"回车", u"Enter" },
    { u"space", u"Space" },
    { u"空格", u"Space" },
    { u"space空格", u"Space" },
    { u"del", u"Del" },
    { u"delete", u"Del" },
    { u"esc", u"Esc" },
    { u"escape", u"Esc" },
    { u"printscreen", u"PrintScreen" },
    { u"print", u"PrintScreen" },
    { u"prtsc", u"PrintScreen" },
    { u"prtscn", u"PrintScreen" },
    { u"break", u"Break" },
    { u"pause", u"Break" },
    { u"numlock", u"NumLock" },
    { u"home", u"Home" },
    { u"end", u"End" },
    { u"tab", u"Tab" },
    { u"backspace", u"BackSpace" },
    { u"insert", u"Ins" },
    { u"ins", u"Ins" },
    { u"pageup", u"PgUp" },
    { u"pgup", u"PgUp" },
    { u"pagedown", u"PgDn" },
    { u"pgdn", u"PgDn" },
    { u"up", u"Up" },
    { u"down", u"Down" },
    { u"left", u"Left" },
    { u"right", u"Right" },
    { u"capslock", u"CapsLock" },
    { u"scrolllock", u"ScrollLock" },
    { u"menu", u"Menu" },
};

unsigned modifierBit(QStringView canonical)
{
    if (canonical == u"Ctrl")
        return KeyChord::Ctrl;
    if (canonical == u"Alt")
        return KeyChord::Alt;
    if (canonical == u"Shift")
        return KeyChord::Shift;
    if (canonical == u"Win")
        return KeyChord::Win;
    return 0;
}

bool isFunctionKey(QStringView lower)
{
    if (lower.size() < 2 || lower.size() > 3 || lower.front() != u'f')
        return false;
    bool ok = false;
    const int n = lower.sliced(1).toInt(&ok);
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
        if (name.startsWith(side) && name.size() > QStringView(side).size()) {
            name = name.sliced(QStringView(side).size());
            break;
        }
    }
    if (const QString pad = numberPadKey(name); !pad.isEmpty())
        return pad;
    // "空格键", "Shift键": the 键 (key) suffix is a word, not part of the name.
    if (name.size() > 1 && name.endsWith(u'键'))
        name.chop(1);
    if (name.isEmpty())
        return {};
    const QString lower = name.toString().toLower();
    for (const Alias &alias : aliases) {
        if (lower == QStringView(alias.spelling))
            return QString::fromUtf16(alias.canonical);
    }
    if (isFunctionKey(lower))
        return lower.toUpper();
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
        if (c == u'(' || c == u'（')
            ++depth;
        else if ((c == u')' || c == u'）') && depth > 0)
            --depth;
        if (c == u'+' && depth == 0 && !part.trimmed().isEmpty()) {
            parts.append(part);
            part.clear();
        } else {
            part.append(c);
        }
    }
    if (!part.trimmed().isEmpty())
        parts.append(part);
    else if (!parts.isEmpty() && text.trimmed().endsWith(u'+'))
        parts.append(QStringLiteral("+")); // "Ctrl+Shift+": the last "+" is the key
    if (parts.isEmpty())
        return std::nullopt;

    KeySequence sequence;
    KeyChord chord;
    bool open = false; // a chord has begun and has no key yet
    for (const QString &p : std::as_const(parts)) {
        const QString key = canonicalKeyName(p);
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
    if (modifiers & Qt::ControlModifier)
        bits |= KeyChord::Ctrl;
    if (modifiers & Qt::AltModifier)
        bits |= KeyChord::Alt;
    if (modifiers & Qt::ShiftModifier)
        bits |= KeyChord::Shift;
    if (modifiers & Qt::MetaModifier)
        bits |= KeyChord::Win;
    return bits;
}

unsigned modifierOfKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Control:
        return KeyChord::Ctrl;
    case Qt::Key_Alt:
        return KeyChord::Alt;
    case Qt::Key_Shift:
        return KeyChord::Shift;
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return KeyChord::Win;
    default:
        return 0;
    }
}

std::optional<KeyChord> chordFromKeyPress(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (modifierOfKey(qtKey) || qtKey == Qt::Key_AltGr)
        return std::nullopt;
    KeyChord chord;
    chord.modifiers = chordModifiers(modifiers);
    const bool pad = modifiers & Qt::KeypadModifier;
    switch (qtKey) {
    case Qt::Key_Backtab: // Shift+Tab, as X11 and Windows report it
        chord.key = QStringLiteral("Tab");
        chord.modifiers |= KeyChord::Shift;
        return chord;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        chord.key = QStringLiteral("Enter");
        return chord;
    default:
        break;
    }
    struct Named
    {
        int key;
        const char *name;
    };
    static constexpr Named named[] = {
        { Qt::Key_Space, "Space" },
        { Qt::Key_Tab, "Tab" },
        { Qt::Key_Backspace, "BackSpace" },
        { Qt::Key_Delete, "Del" },
        { Qt::Key_Escape, "Esc" },
        { Qt::Key_Insert, "Ins" },
        { Qt::Key_Home, "Home" },
        { Qt::Key_End, "End" },
        { Qt::Key_PageUp, "PgUp" },
        { Qt::Key_PageDown, "PgDn" },
        { Qt::Key_Up, "Up" },
        { Qt::Key_Down, "Down" },
        { Qt::Key_Left, "Left" },
        { Qt::Key_Right, "Right" },
        { Qt::Key_Print, "PrintScreen" },
        { Qt::Key_SysReq, "PrintScreen" },
        { Qt::Key_Pause, "Break" },
        { Qt::Key_Cancel, "Break" },
        { Qt::Key_NumLock, "NumLock" },
        { Qt::Key_CapsLock, "CapsLock" },
        { Qt::Key_ScrollLock, "ScrollLock" },
        { Qt::Key_Menu, "Menu" },
    };
    for (const Named &n : named) {
        if (n.key == qtKey) {
            chord.key = QLatin1String(n.name);
            return chord;
        }
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
        chord.key = QStringLiteral("F%1").arg(qtKey - Qt::Key_F1 + 1);
        return chord;
    }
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
    if (chord.modifiers & KeyChord::Ctrl)
        parts << QStringLiteral("Ctrl");
    if (chord.modifiers & KeyChord::Alt)
        parts << QStringLiteral("Alt");
    if (chord.modifiers & KeyChord::Shift)
        parts << QStringLiteral("Shift");
    if (chord.modifiers & KeyChord::Win)
        parts << QStringLiteral("Win");
    if (!chord.key.isEmpty())
        parts << chord.key;
    return parts.join(u'+');
}

QString sequenceText(const KeySequence &sequence)
{
    QStringList chords;
    for (const KeyChord &chord : sequence)
        chords << chordText(chord);
    return chords.join(QStringLiteral(", "));
}

} // namespace tavrelin
