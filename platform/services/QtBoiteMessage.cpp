// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/QtBoiteMessage.h"

#include "platform/ecran/TitreEntier.h"

#include <QEvent>
#include <QLabel>
#include <QMessageBox>

namespace {

// A message box whose title shows whole, wherever the program draws the
// title bar itself.
class Boite : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        // The box sets its own size as it shows; the title's room comes after.
        QMessageBox::showEvent(event);
        titre::entier(*this);
    }
    bool event(QEvent* event) override
    {
        // It sets it again at each layout request, to its text's width:
        // on Qt 6.8, one comes after the box is on screen.
        const bool fait = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest)
            titre::entier(*this);
        return fait;
    }
};

// Boxes closed and kept: with the last one alone kept, Orca 48 asked after
// the ones before it in the keyboard test, fifty boxes in a row; with the
// last four, it found each one it asked after.
constexpr std::size_t boitesGardees = 8;

} // namespace

QtBoiteMessage::~QtBoiteMessage()
{
    for (const QPointer<QMessageBox>& b : m_fermees)
        delete b;
}

int QtBoiteMessage::MsgBox(const QString& prompt, int boutons, const QString& description)
{
    auto* b = new Boite(m_parent);
    b->setWindowTitle(titreApplication);
    b->setIcon(QMessageBox::NoIcon);
    // As a Windows message box: the text is not selected with the mouse.
    // Selectable, it is a text document that Qt tells a screen reader of,
    // change by change, for a label that has no text to read, and Qt 6.8
    // warns of each.
    b->setTextInteractionFlags(Qt::NoTextInteraction);
    b->setText(prompt);
    // A screen reader says a box's title, then its text, then the button
    // that has the focus: the text it hears holds the description too, so
    // that the box is said once, whole. A description of the box's own
    // would be said again after its text by Orca 43, and in its place by
    // Orca 48.
    if (auto* texte = b->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        texte && !description.isEmpty())
        texte->setAccessibleName(prompt + u' ' + description);
    int reponse = vbOK;
    if (boutons == vbYesNo) {
        b->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        b->setDefaultButton(QMessageBox::Yes);
        reponse = b->exec() == QMessageBox::Yes ? vbYes : vbNo;
    } else {
        b->setStandardButtons(QMessageBox::Ok);
        b->exec();
    }
    // A message given while this one was shown has closed already: the
    // boxes stay in the order they closed.
    m_fermees.emplace_back(b);
    while (m_fermees.size() > boitesGardees) {
        delete m_fermees.front();
        m_fermees.pop_front();
    }
    return reponse;
}
