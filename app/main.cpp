#include "GenerateurHorloge.h"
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
    QApplication::setApplicationName(QStringLiteral("TivDemineur5"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));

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
