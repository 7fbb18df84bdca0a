// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtBoiteMessage.h"

#include <QMessageBox>

int QtBoiteMessage::MsgBox(const QString& prompt, int boutons)
{
    QMessageBox boite(m_parent);
    boite.setWindowTitle(titreApplication);
    boite.setText(prompt);
    boite.setIcon(QMessageBox::NoIcon);
    // Only vbYesNo gives two buttons; any other value gives a box with OK alone.
    if (boutons == vbYesNo) {
        boite.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        boite.setDefaultButton(QMessageBox::Yes);
        // Whatever is not Yes, such as closing the box with Escape, comes back as vbNo.
        return boite.exec() == QMessageBox::Yes ? vbYes : vbNo;
    }
    boite.setStandardButtons(QMessageBox::Ok);
    boite.exec();
    return vbOK;
}
