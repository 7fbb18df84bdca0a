// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessibilite/SaisieAccessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QValidator>

#include <algorithm>

namespace {

// Where a click puts the caret past the character at offset: half-way
// across that character, wherever the box's frame, margins and scrolling
// have it drawn, as the box itself tells.
int milieu(QLineEdit& boite, int offset)
{
    const int y = boite.height() / 2;
    int bas = -QWIDGETSIZE_MAX;
    int haut = QWIDGETSIZE_MAX;
    while (bas < haut) {
        const int x = bas + (haut - bas) / 2;
        if (boite.cursorPositionAt(QPoint(x, y)) > offset)
            haut = x;
        else
            bas = x + 1;
    }
    return bas;
}

// The stretch of text around offset between the nearest starts or ends of
// words (or sentences), the text's own ends standing in where there are
// none. Qt's own search steps off either end of the text when it finds
// none there, and then never stops: at the end of any text, and at the
// start of "-1 2", where no word starts.
QString autour(const QString& texte, QTextBoundaryFinder::BoundaryType unite, int offset, int* debut,
               int* fin)
{
    QTextBoundaryFinder f(unite, texte);
    const auto bord = [&f] {
        return f.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem);
    };
    f.setPosition(offset);
    while (f.position() > 0 && !bord())
        f.toPreviousBoundary();
    *debut = int(f.position());
    f.setPosition(offset);
    while (f.toNextBoundary() >= 0 && f.position() < texte.size() && !bord()) {}
    *fin = f.position() < 0 ? int(texte.size()) : int(f.position());
    return texte.mid(*debut, *fin - *debut);
}

} // namespace

SaisieAccessible::SaisieAccessible(QLineEdit* saisie)
    : QAccessibleWidget(saisie, QAccessible::EditableText)
{
    addControllingSignal(QStringLiteral("textChanged(QString)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* SaisieAccessible::saisie() const
{
    return static_cast<QLineEdit*>(widget());
}

QString SaisieAccessible::text(QAccessible::Text t) const
{
    QString texte;
    if (t == QAccessible::Value)
        texte = saisie()->displayText();
    if (texte.isEmpty())
        texte = QAccessibleWidget::text(t);
    if (texte.isEmpty() && t == QAccessible::Description)
        texte = saisie()->placeholderText();
    return texte;
}

void SaisieAccessible::setText(QAccessible::Text t, const QString& texte)
{
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, texte);
        return;
    }
    QString nouveau = texte;
    int position = 0;
    if (const QValidator* v = saisie()->validator();
        v && v->validate(nouveau, position) != QValidator::Acceptable)
        return;
    saisie()->setText(nouveau);
}

QAccessible::State SaisieAccessible::state() const
{
    QAccessible::State etat = QAccessibleWidget::state();
    etat.editable = true;
    etat.readOnly = saisie()->isReadOnly();
    etat.passwordEdit = saisie()->echoMode() != QLineEdit::Normal;
    etat.selectableText = true;
    return etat;
}

void* SaisieAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString SaisieAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset > endOffset)
        return {};
    return saisie()->displayText().mid(startOffset, endOffset - startOffset);
}

int SaisieAccessible::characterCount() const
{
    return int(saisie()->displayText().size());
}

QString SaisieAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    // The box draws its whole text alike: one run, with no attributes of
    // its own, that holds whatever offset is asked.
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

QString SaisieAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                           int* startOffset, int* endOffset) const
{
    if (offset == -2)
        offset = cursorPosition();
    return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
}

QString SaisieAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                       int* startOffset, int* endOffset) const
{
    const QString texte = saisie()->displayText();
    const int n = int(texte.size());
    if (offset == -2)
        offset = cursorPosition();
    if (offset == -1)
        offset = n;
    const bool mots = boundaryType == QAccessible::WordBoundary;
    if (n == 0 || offset < 0 || offset > n || !(mots || boundaryType == QAccessible::SentenceBoundary))
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    // At the end, the word or sentence the last character belongs to, as
    // the line there is the line before it.
    return autour(texte, mots ? QTextBoundaryFinder::Word : QTextBoundaryFinder::Sentence,
                  std::min(offset, n - 1), startOffset, endOffset);
}

QString SaisieAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const
{
    if (offset == -2)
        offset = cursorPosition();
    return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
}

int SaisieAccessible::cursorPosition() const
{
    return saisie()->cursorPosition();
}

void SaisieAccessible::setCursorPosition(int position)
{
    saisie()->setCursorPosition(position);
}

int SaisieAccessible::selectionCount() const
{
    return saisie()->hasSelectedText() ? 1 : 0;
}

void SaisieAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0)
        return;
    // -1 and -1 without a selection, as Qt's bridge expects: it answers
    // the caret's place then.
    *startOffset = saisie()->selectionStart();
    *endOffset = *startOffset + saisie()->selectionLength();
}

void SaisieAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void SaisieAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        saisie()->deselect();
}

void SaisieAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        saisie()->setSelection(startOffset, endOffset - startOffset);
}

void SaisieAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    saisie()->setCursorPosition(endIndex);
    saisie()->setCursorPosition(startIndex);
}

QRect SaisieAccessible::characterRect(int offset) const
{
    const QString texte = saisie()->displayText();
    if (offset < 0 || offset >= texte.size())
        return {};
    const QFontMetrics fm(saisie()->font());
    const int largeur = fm.horizontalAdvance(texte.at(offset));
    // The caret's rectangle gives the line's height in the box.
    const int haut = saisie()->inputMethodQuery(Qt::ImCursorRectangle).toRect().top();
    const QPoint coin(milieu(*saisie(), offset) - largeur / 2, haut);
    return QRect(saisie()->mapToGlobal(coin), QSize(largeur, fm.height()));
}

int SaisieAccessible::offsetAtPoint(const QPoint& point) const
{
    return saisie()->cursorPositionAt(saisie()->mapFromGlobal(point));
}

void SaisieAccessible::deleteText(int startOffset, int endOffset)
{
    saisie()->setText(saisie()->text().remove(startOffset, endOffset - startOffset));
}

void SaisieAccessible::insertText(int offset, const QString& text)
{
    saisie()->setText(saisie()->text().insert(offset, text));
}

void SaisieAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    saisie()->setText(saisie()->text().replace(startOffset, endOffset - startOffset, text));
}
