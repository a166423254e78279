// SPDX-License-Identifier: MIT
#include "SearchBar.h"

#include "UnshiftedKey.h"

#include <QAccessible>
#include <QAction>
#include <QKeyEvent>
#include <QStyle>
#include <QToolButton>

using tavrelin::KeyChord;
using tavrelin::modifierOfKey;

namespace {

// Esc with nothing held (the number pad's flag aside): the one key that closes the bar.
bool isPlainEscape(const QKeyEvent *event)
{
    return event->key() == Qt::Key_Escape && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

KeyCaptureField::KeyCaptureField(QWidget *parent)
    : QLineEdit(parent), m_clear(new QAction(QStringLiteral("清除组合键"), this))
{
    setReadOnly(true);
    // Typed text is not what this field is for; an input method would only get in the way.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setContextMenuPolicy(Qt::NoContextMenu);
    // Every key is taken here, Backspace and Delete too, so emptying the field is a button's job
    // (a read-only field gets no clear button of Qt's own).
    m_clear->setObjectName(QStringLiteral("SearchKeysClear"));
    m_clear->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton, nullptr, this));
    m_clear->setToolTip(m_clear->text());
    m_clear->setVisible(false);
    addAction(m_clear, QLineEdit::TrailingPosition);
    connect(m_clear, &QAction::triggered, this, [this] {
        clearPressed();
        emit pressedChanged();
    });
}

void KeyCaptureField::clearPressed()
{
    m_pressed.reset();
    m_heldModifiers = 0;
    m_keySinceModifiers = false;
    m_clear->setVisible(false);
    clear();
}

void KeyCaptureField::take(const KeyChord &chord)
{
    m_pressed = tavrelin::KeySequence{ chord };
    setText(tavrelin::chordText(chord));
    m_clear->setVisible(true);
    emit pressedChanged();
}

bool KeyCaptureField::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Every combination is ours, the window's shortcuts (Ctrl+F) included.
        event->accept();
        return true;
    case QEvent::KeyPress:
        // Straight to keyPressEvent: Tab and Shift+Tab are combinations here, not focus moves.
        keyPressEvent(static_cast<QKeyEvent *>(event));
        return true;
    default:
        return QLineEdit::event(event);
    }
}

void KeyCaptureField::keyPressEvent(QKeyEvent *event)
{
    event->accept();
    if (isPlainEscape(event)) {
        emit escapePressed();
        return;
    }
    if (const unsigned modifier = modifierOfKey(event->key())) {
        if (!event->isAutoRepeat()) {
            if (m_keySinceModifiers || m_heldModifiers == 0) {
                m_heldModifiers = 0;
                m_keySinceModifiers = false;
            }
            m_heldModifiers |= modifier | tavrelin::chordModifiers(event->modifiers());
        }
        return;
    }
    m_keySinceModifiers = true;
    // With Shift held, the texts name the key pressed (Alt+Shift+1), not the sign it types.
    const int key = (event->modifiers() & Qt::ShiftModifier) ? tavrelin::unshiftedKey(*event) : event->key();
    if (const std::optional<KeyChord> chord = tavrelin::chordFromKeyPress(key, event->modifiers()))
        take(*chord);
}

void KeyCaptureField::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
    if (event->isAutoRepeat() || !modifierOfKey(event->key()))
        return;
    // Modifiers pressed and let go with no other key between: Ctrl+Shift, or the logo key alone.
    if (!m_keySinceModifiers && m_heldModifiers != 0)
        take(KeyChord{ m_heldModifiers, QString() });
    m_heldModifiers = 0;
    m_keySinceModifiers = false;
}

SearchBar::SearchBar(QWidget *parent)
    : QWidget(parent), m_words(new QLineEdit(this)), m_keys(new KeyCaptureField(this)), m_close(new QToolButton(this))
{
    setObjectName(QStringLiteral("SearchBar"));
    m_words->setObjectName(QStringLiteral("SearchWords"));
    m_words->setPlaceholderText(QStringLiteral("查找文字"));
    m_words->setAccessibleName(QStringLiteral("查找文字"));
    m_words->setClearButtonEnabled(true);
    m_keys->setObjectName(QStringLiteral("SearchKeys"));
    m_keys->setPlaceholderText(QStringLiteral("按下组合键"));
    m_keys->setAccessibleName(QStringLiteral("按下要查找的组合键"));
    // Tab is taken as a combination here, so say how to get out.
    m_keys->setToolTip(QStringLiteral("按下要查找的组合键（Tab 也算）。Esc 关闭查找，× 清除组合键。"));
    m_close->setObjectName(QStringLiteral("SearchClose"));
    m_close->setText(QStringLiteral("×"));
    m_close->setToolTip(QStringLiteral("关闭查找 (Esc)"));
    m_close->setAccessibleName(QStringLiteral("关闭查找"));
    m_close->setFocusPolicy(Qt::NoFocus); // Esc is the keyboard's way out
    m_close->setAutoRaise(true);

    // The free part of the bottom row, left of the Pellavin button: 305 x 25.
    m_words->setGeometry(0, 0, 160, 25);
    m_keys->setGeometry(164, 0, 112, 25);
    m_close->setGeometry(280, 0, 25, 25);
    setTabOrder(m_words, m_keys);

    m_words->installEventFilter(this);
    // Not through a signal blocker when clearing: the word field's clear button follows its own
    // signal. (Clearing the key field emits nothing.)
    connect(m_words, &QLineEdit::textChanged, this, [this] {
        if (!m_clearing)
            emit queryChanged();
    });
    connect(m_keys, &KeyCaptureField::pressedChanged, this, &SearchBar::queryChanged);
    connect(m_keys, &KeyCaptureField::escapePressed, this, &SearchBar::closeRequested);
    connect(m_close, &QToolButton::clicked, this, &SearchBar::closeRequested);
}

bool SearchBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_words && event->type() == QEvent::KeyPress && isPlainEscape(static_cast<QKeyEvent *>(event))) {
        emit closeRequested();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

tavrelin::SearchQuery SearchBar::query() const
{
    return tavrelin::makeQuery(m_words->text(), m_keys->pressed());
}

void SearchBar::focusWords()
{
    m_words->setFocus(Qt::ShortcutFocusReason);
    m_words->selectAll();
}

void SearchBar::clearKeys()
{
    if (!m_keys->pressed())
        return;
    m_keys->clearPressed();
    emit queryChanged();
}

void SearchBar::clear()
{
    m_clearing = true;
    m_words->clear();
    m_keys->clearPressed();
    m_clearing = false;
}

void SearchBar::announceMatches(const QString &text)
{
    for (QWidget *field : { static_cast<QWidget *>(m_words), static_cast<QWidget *>(m_keys) }) {
        field->setAccessibleDescription(text);
        QAccessibleEvent changed(field, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}
