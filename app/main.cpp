// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/Images.h"
#include "board/GenerateurHorloge.h"
#include "board/Module1.h"
#include "platform/accessibilite/Accessibles.h"
#include "platform/services/Affichage.h"
#include "platform/services/GardeAffichage.h"
#include "platform/services/QtAffichageModal.h"
#include "platform/services/QtBoiteMessage.h"
#include "platform/services/QtFinProgramme.h"
#include "platform/services/QtMinuterie.h"
#include "platform/services/Traductions.h"
#include "window/TivD.h"

#include <QApplication>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <memory>

// Starts the game: checks that a display can be had, brings up Qt, then builds the board module
// and the window and runs the event loop. The display check comes first because QApplication ends
// the process itself when it can't load a platform plugin. The exit code is the event loop's, or
// EXIT_FAILURE if the check fails.
int main(int argc, char* argv[])
{
    // Copied before QApplication exists, since its constructor removes the options it recognises
    // from argv.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (const auto manque = affichage::manquant(QProcessEnvironment::systemEnvironment(), arguments)) {
        std::fprintf(stderr, "vesk-ombrel-demineur : %s\n", manque->toUtf8().constData());
        return EXIT_FAILURE;
    }

    // Held by pointer so that it spans the QApplication constructor and nothing after it.
    auto garde = std::make_unique<GardeAffichage>();
    QApplication app(argc, argv);
    garde.reset();
    accessibles::installe();
    // Message box buttons and context menus in the player's language.
    const auto traductionsQt = traductions::installeQt();
    QApplication::setApplicationName(QStringLiteral(VOD_PRODUIT));
    QApplication::setApplicationVersion(QStringLiteral(VOD_VERSION_TEXTE));
    // The desktop entry's name, so the task bar finds the icon installed
    // with it.
    QApplication::setDesktopFileName(QStringLiteral("vesk-ombrel-demineur"));
    QApplication::setWindowIcon(images::iconeFenetre());

    // Locals are destroyed in reverse order, so these outlive the window built from them.
    GenerateurHorloge generateur;
    Module1 module(generateur);
    QtBoiteMessage boite;
    QtAffichageModal modal;
    QtFinProgramme fin;
    QtMinuterie minuterie;

    TivD fenetre(module, {boite, modal, fin, minuterie});
    // The window's constructor takes the box, so the parent can only be set afterwards.
    boite.setParent(&fenetre);
    fenetre.Form_Load();
    fenetre.show();
    return app.exec();
}
