// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GenerateurHorloge.h"
#include "Images.h"
#include "Module1.h"
#include "QtAffichageModal.h"
#include "QtBoiteMessage.h"
#include "QtFinProgramme.h"
#include "QtMinuterie.h"
#include "TivD.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral(VOD_PRODUIT));
    QApplication::setApplicationVersion(QStringLiteral(VOD_VERSION_TEXTE));
    // The desktop entry's name, so the task bar finds the icon installed
    // with it.
    QApplication::setDesktopFileName(QStringLiteral("vesk-ombrel-demineur"));
    QApplication::setWindowIcon(images::iconeFenetre());

    GenerateurHorloge generateur;
    Module1 module(generateur);
    QtBoiteMessage boite;
    QtAffichageModal modal;
    QtFinProgramme fin;
    QtMinuterie minuterie;

    TivD fenetre(module, {boite, modal, fin, minuterie});
    boite.setParent(&fenetre);
    fenetre.Form_Load();
    fenetre.show();
    return app.exec();
}
