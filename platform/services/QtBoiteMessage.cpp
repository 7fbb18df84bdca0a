// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/QtBoiteMessage.h"

#include "platform/ecran/TitreEntier.h"

#include <QEvent>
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

int QtBoiteMessage::MsgBox(const QString& prompt, int boutons, const QString& description)
{
    Boite boite(m_parent);
    boite.setWindowTitle(titreApplication);
    boite.setText(prompt);
    // A screen reader that finds a description says it in place of the
    // box's text (Orca 48) or after it (Orca 43): the text comes first in
    // it, so that both say the box whole.
    if (!description.isEmpty())
        boite.setAccessibleDescription(prompt + u' ' + description);
    boite.setIcon(QMessageBox::NoIcon);
    if (boutons == vbYesNo) {
        boite.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        boite.setDefaultButton(QMessageBox::Yes);
        return boite.exec() == QMessageBox::Yes ? vbYes : vbNo;
    }
    boite.setStandardButtons(QMessageBox::Ok);
    boite.exec();
    return vbOK;
}
