// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class QLineEdit;

// A text box as a screen reader sees it: what Qt's own interface for it
// gives, less two of its faults, which the custom level's boxes made heard.
// Qt answers every question about the text's attributes with an empty run,
// from the offset asked to that same offset; Orca 43 takes the run's end
// for where the text it speaks stops, and said "9" for "99", "ab" for "abc"
// and nothing for "9" as Tab reached a box. And Qt never answers a word or
// a sentence asked at the end of the text, where the caret stands after
// typing, nor a word at the start of "-1": the game hung as Orca asked for
// the word at the end after Ctrl+Right.
// Qt keeps its own interface private, so this one is whole, over the box's
// public functions.
class SaisieAccessible : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface {
public:
    explicit SaisieAccessible(QLineEdit* saisie);

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& texte) override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The text, as the box shows it.
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;

    // The caret and the selection, the box's own.
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    int selectionCount() const override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    void scrollToSubstring(int startIndex, int endIndex) override;

    // Where each character lies on the screen.
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;

    // Edits made by a screen reader or a test tool.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QLineEdit* saisie() const;
};
