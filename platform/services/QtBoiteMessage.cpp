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

} // namespace

QtBoiteMessage::~QtBoiteMessage()
{
    delete m_ok;
    delete m_ouiNon;
}

QMessageBox& QtBoiteMessage::boite(int boutons)
{
    QPointer<QMessageBox>& boite = boutons == vbYesNo ? m_ouiNon : m_ok;
    if (!boite) {
        boite = new Boite(m_parent);
        boite->setWindowTitle(titreApplication);
        boite->setIcon(QMessageBox::NoIcon);
        // As a Windows message box: the text is not selected with the
        // mouse. Selectable, it is a text document that Qt tells a screen
        // reader of, change by change, for a label that has no text to read,
        // and Qt 6.8 warns of each.
        boite->setTextInteractionFlags(Qt::NoTextInteraction);
        if (boutons == vbYesNo) {
            boite->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            boite->setDefaultButton(QMessageBox::Yes);
        } else {
            boite->setStandardButtons(QMessageBox::Ok);
        }
    }
    return *boite;
}

int QtBoiteMessage::MsgBox(const QString& prompt, int boutons, const QString& description)
{
    QMessageBox& b = boite(boutons);
    b.setText(prompt);
    // A screen reader says a box's title, then its text, then the button
    // that has the focus: the text it hears holds the description too, so
    // that the box is said once, whole. A description of the box's own
    // would be said again after its text by Orca 43, and in its place by
    // Orca 48.
    if (auto* texte = b.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        texte->setAccessibleName(description.isEmpty() ? QString() : prompt + u' ' + description);
    if (boutons == vbYesNo) {
        // Yes has the focus at each question, whatever was pressed the
        // time before.
        b.setDefaultButton(QMessageBox::Yes);
        return b.exec() == QMessageBox::Yes ? vbYes : vbNo;
    }
    b.exec();
    return vbOK;
}
