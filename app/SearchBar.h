// SPDX-License-Identifier: MIT
#pragma once

#include "ShortcutSearch.h"

#include <QLineEdit>
#include <QWidget>

#include <optional>

class QAction;
class QToolButton;

// A field that takes the next key combination pressed in it, whatever it is (Tab, Ctrl+F and
// Alt+F4 too, where the window system lets them through), shows its name and keeps it. Only a
// plain Esc is not taken: it asks to close. Modifiers pressed and released alone (Ctrl+Shift)
// are a combination of their own.
class KeyCaptureField : public QLineEdit
{
    Q_OBJECT

public:
    explicit KeyCaptureField(QWidget *parent = nullptr);

    std::optional<tavrelin::KeySequence> pressed() const { return m_pressed; }
    void clearPressed();

signals:
    void pressedChanged();
    void escapePressed();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void take(const tavrelin::KeyChord &chord);

    QAction *const m_clear; // shown while a combination is held
    std::optional<tavrelin::KeySequence> m_pressed;
    unsigned m_heldModifiers = 0; // modifiers pressed since the last key that was not one
    bool m_keySinceModifiers = false;
};

// The search bar of the bottom row: words, a pressed key combination, a close button.
class SearchBar : public QWidget
{
    Q_OBJECT

public:
    explicit SearchBar(QWidget *parent = nullptr);

    tavrelin::SearchQuery query() const;
    // Focus in the word field, its text selected.
    void focusWords();
    // Lets go of the pressed combination, if any, and searches again.
    void clearKeys();
    // Both fields emptied, without searching.
    void clear();
    // Tells assistive technology how many lines were found.
    void announceMatches(const QString &text);

    QLineEdit *wordField() const { return m_words; }
    KeyCaptureField *keyField() const { return m_keys; }

signals:
    void queryChanged();
    void closeRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *const m_words;
    KeyCaptureField *const m_keys;
    QToolButton *const m_close;
    bool m_clearing = false;
};
