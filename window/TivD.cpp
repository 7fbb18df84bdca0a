// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TivD.h"

#include "window/Cellules.h"

#include "dialog/Formperso.h"

#include "assets/Images.h"
#include "design/Charte.h"
#include "platform/controles/BoutonImage.h"
#include "platform/controles/MenusAuClavier.h"
#include "platform/ecran/Ecran.h"
#include "platform/ecran/Twips.h"
#include "platform/grille/Grille.h"
#include "window/Fond.h"

#include <QAccessible>
#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

namespace {

template <class Etiquette = QLabel>
Etiquette* etiquette(QWidget* parent, const charte::StyleEtiquette& style)
{
    auto* label = new Etiquette(parent);
    charte::habille(*label, style);
    return label;
}

} // namespace

TivD::TivD(Module1& module, Services services, QWidget* parent)
    : QMainWindow(parent)
    , Timerdem(services.minuterie)
    , m_module(module)
    , m_services(services)
{
    setWindowTitle(QStringLiteral("Vesk Ombrel Demineur"));
    setWindowIcon(images::iconeFenetre());
    construitMenus();
    construitControles();

    Timerdem.setInterval(1000);
    Timerdem.setEnabled(true);
    Timerdem.surTimer([this] { Timerdem_Timer(); });

    // The design's client area; the first new game replaces it.
    resize(twips::pixels(6000), twips::pixels(8850) + menuBar()->sizeHint().height());
}

TivD::~TivD()
{
    // The timer may outlive the window.
    Timerdem.surTimer({});
    // The grid, a child, goes after the window's own members.
    grille->setDescription(nullptr);
}

void TivD::construitMenus()
{
    partie = menuBar()->addMenu(QStringLiteral("&Partie"));
    nvelle = partie->addAction(QStringLiteral("&Nouvelle partie"));
    quit = partie->addAction(QStringLiteral("&Quitter"));

    niveau = menuBar()->addMenu(QStringLiteral("Ni&veau"));
    easy = niveau->addAction(QStringLiteral("&Facile"));
    medium = niveau->addAction(QStringLiteral("&Intermediaire"));
    hard = niveau->addAction(QStringLiteral("&Difficile"));
    perso = niveau->addAction(QStringLiteral("&Perso"));
    // Independent marks, not an exclusive group: the level commands set them
    // one by one, and a new game reads them in a fixed order.
    for (QAction* item : {easy, medium, hard, perso})
        item->setCheckable(true);
    easy->setChecked(true);

    connect(nvelle, &QAction::triggered, this, &TivD::nvelle_Click);
    connect(quit, &QAction::triggered, this, &TivD::quit_Click);
    // A checkable item has already flipped its own mark by the time it
    // triggers. The mark is put back first: a handler starts from the marks
    // the player saw, and can return to them when its game is refused.
    const auto niveau = [this](QAction* item, void (TivD::*gestionnaire)()) {
        connect(item, &QAction::triggered, this, [this, item, gestionnaire] {
            item->setChecked(!item->isChecked());
            (this->*gestionnaire)();
        });
    };
    niveau(easy, &TivD::easy_Click);
    niveau(medium, &TivD::medium_Click);
    niveau(hard, &TivD::hard_Click);
    niveau(perso, &TivD::perso_Click);

    new MenusAuClavier(menuBar());
}

void TivD::construitControles()
{
    fond = new Fond(this);
    setCentralWidget(fond);

    nbmine = etiquette<Compteur>(fond, charte::compteurMines);
    nbmine->setObjectName(QStringLiteral("nbmine"));
    nbmine->setGeometry(twips::rect(240, 120, 1695, 1215));
    nbmine->setAccessibleName(QStringLiteral("Mines restantes"));

    timerr = etiquette<Compteur>(fond, charte::horloge);
    timerr->setObjectName(QStringLiteral("timerr"));
    timerr->setGeometry(twips::rect(3960, 120, 1695, 1215));
    timerr->setAccessibleName(QStringLiteral("Temps"));

    grille = new Grille(fond);
    grille->setObjectName(QStringLiteral("grille"));
    charte::habille(*grille);
    grille->setAccessibleName(QStringLiteral("Plateau"));
    grille->setDescription(&m_description);
    grille->move(twips::rect(0, 1800, 0, 0).topLeft());
    grille->setWidth(8535);
    grille->setHeight(7215);
    connect(grille, &Grille::MouseDown, this, &TivD::grille_MouseDown);
    connect(grille, &Grille::DemandeClavier, this, &TivD::grille_DemandeClavier);
    connect(grille, &Grille::bordAtteint, this, &TivD::grille_bordAtteint);
    // Made now rather than at the board's first focus, which comes after
    // the first game has been started and said.
    QAccessible::queryAccessibleInterface(grille);
    retientTextesDesCellules();

    icon = new BoutonImage(QStringLiteral(" "), fond);
    icon->setPicture(QPixmap(images::bouton));
    icon->setPicturePourEcran(&images::boutonPour);
    icon->setObjectName(QStringLiteral("icon"));
    // Its caption is a blank: a screen reader says what it does instead.
    icon->setAccessibleName(QStringLiteral("Nouvelle partie"));
    icon->setGeometry(twips::rect(2160, 120, 1575, 1335));
    charte::habille(*icon, charte::boutonNouvellePartie);
    connect(icon, &QPushButton::clicked, this, &TivD::icon_Click);

    Label1 = etiquette(fond, charte::credits);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(twips::rect(0, 1440, 6015, 375));
    Label1->setText(QStringLiteral("Vesk Ombrel Demineur - un jeu de deminage dans la matrice"));

    // The grid takes the focus first; Tab goes on to the counters, for a
    // player who hears them, and to the button.
    setTabOrder(grille, nbmine);
    setTabOrder(nbmine, timerr);
    setTabOrder(timerr, icon);
    grille->setFocus();
}

void TivD::setWidth(float t)
{
    m_largeur = t;
    appliqueTaille();
}

void TivD::setHeight(float t)
{
    m_hauteur = t;
    appliqueTaille();
}

void TivD::appliqueTaille()
{
    if (m_largeur <= 0 || m_hauteur <= 0)
        return;
    // The frame is known once the window manager has shown the window;
    // before that the whole size goes to the window itself.
    const QSize cadre = frameGeometry().size() - geometry().size();
    QSize exterieur(twips::pixels(m_largeur), twips::pixels(m_hauteur));
    if (const QScreen* ecran = screen())
        exterieur = exterieur.boundedTo(ecran->availableGeometry().size());
    const QSize interieur = exterieur - cadre;
    resize(interieur);
    // A window grown past an edge of the screen comes back inside it, so
    // its scroll bars stay within reach.
    if (isVisible() && screen()) {
        const QRect place =
            dansLEcran(QRect(frameGeometry().topLeft(), exterieur), screen()->availableGeometry());
        if (place.topLeft() != frameGeometry().topLeft())
            move(place.topLeft());
    }

    // A board larger than the screen scrolls inside the room that is left.
    const int haut = menuBar()->sizeHint().height() + grille->y();
    grille->setPlaceMax(QSize(interieur.width(), interieur.height() - haut));
}

void TivD::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_cadreConnu && windowHandle())
        windowHandle()->installEventFilter(this);
}

bool TivD::eventFilter(QObject* objet, QEvent* event)
{
    // The window manager's frame is known only from the first expose: the
    // outer size is set again then, and the window centred on the screen.
    if (objet == windowHandle() && event->type() == QEvent::Expose && !m_cadreConnu) {
        m_cadreConnu = true;
        windowHandle()->removeEventFilter(this);
        appliqueTaille();
        if (const QScreen* ecran = screen()) {
            QRect cadre = frameGeometry();
            cadre.moveCenter(ecran->availableGeometry().center());
            move(cadre.topLeft());
        }
    }
    return QMainWindow::eventFilter(objet, event);
}
