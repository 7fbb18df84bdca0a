// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

// A short text that a screen reader or a test tool can read through the
// accessible text interface, one that nobody edits or selects: each
// interface says what its text is, this does the rest.
class TexteLu : public QAccessibleTextInterface {
public:
    virtual QString texteLu() const = 0;

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
};
