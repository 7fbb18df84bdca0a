// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Starting a game: the load event, the new-game commands and initt.
#include "window/TivD.h"

#include "design/Plateau.h"
#include "dialog/CoutPartie.h"
#include "platform/grille/Grille.h"
#include "platform/services/Conversions.h"
#include "window/Paroles.h"

#include <QAction>
#include <QLabel>

#include <new>
#include <optional>

namespace {

// Everything a new game needs that takes memory in proportion to its board.
struct NouvellePartie {
    Terrain terrain;
    std::int16_t mines = 0;
    TexteCellules::Vides cellules;
};

// The board of the level in typeniveau, its mines, and the grid's storage
// for it; nothing when the machine has no room for them. Nothing of the
// game in progress changes. What is left is asked first, with the game in
// progress still held: on Linux an allocation past it may well succeed and
// the system then end the program for want of memory, rather than refuse.
std::optional<NouvellePartie> prepare(Module1& module, Grille& grille, const memoire::Mesure& libre)
{
    const Module1::Taille taille = module.tailleNiveau(module.typeniveau);
    if (libre && !tientEnMemoire(std::int64_t(taille.rows) * taille.cols, libre()))
        return std::nullopt;
    try {
        NouvellePartie partie;
        module.dimterrain(partie.terrain, module.typeniveau);
        module.posemines(partie.terrain, partie.mines);
        partie.cellules = grille.prepareCellules(partie.terrain.UBound1() + 1, partie.terrain.UBound2() + 1);
        return partie;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

} // namespace

void TivD::Form_Load()
{
    demarre(retiens());
}

void TivD::nvelle_Click()
{
    demarre(retiens());
}

void TivD::icon_Click()
{
    demarre(retiens());
}

TivD::Depart TivD::initt()
{
    // Independent tests: with several marks the last one set wins, with
    // none the level stays as it was.
    const std::int16_t niveauAvant = m_module.typeniveau;
    for (const Marque& m : s_marques)
        if ((this->*m.item)->isChecked())
            m_module.typeniveau = m.niveau;

    // The new game is built whole before anything of the game in progress
    // changes: on a machine without room for it, that game goes on exactly
    // as it was, clock and all.
    std::optional<NouvellePartie> partie = prepare(m_module, *grille, m_services.memoireLibre);
    if (!partie) {
        m_module.typeniveau = niveauAvant;
        return Depart::Refusee;
    }

    Timerdem.setEnabled(false);
    timerr->setText(QStringLiteral("00"));
    nbdecouvertes = 0;
    m_module.totalmines = 0;
    nbbonsdrapeaux = 0;
    grille->setAccepteLesPressions(true);
    m_description.setGagnee(false);
    // From here on the game in progress is gone: a message of its still
    // waiting must not end this one.
    ++m_partie;
    m_terrainPret.arrete();
    m_module.terrain = std::move(partie->terrain);
    if (const Terrain& t = m_module.terrain; std::size_t(t.cellCount()) >= TexteCellules::prepareDes)
        m_terrainPret.prepare(t.data(), std::size_t(t.cellCount()) * sizeof(std::int16_t));
    m_module.totalmines = partie->mines;
    nbmine->setText(conversions::entierEnTexte(m_module.totalmines));

    // Rows, Cols and Clear, over the storage made above.
    grille->adopteCellules(std::move(partie->cellules));
    plateau::dimensionnePourPartie(*grille);

    setHeight(grille->Height() + 3000.0f);
    setWidth(grille->Width() + 3400.0f);
    // The keys go back to the board, from the button or a menu, on its
    // top-left cell, which a screen reader says with the board's size and
    // its mines.
    grille->setFocus();
    grille->donneBilan(paroles::nouveauPlateau(grille->Rows(), grille->Cols(), m_module.totalmines));
    return Depart::Commencee;
}

void TivD::attendsPagesPretes()
{
    m_terrainPret.attends();
    grille->attendsPagesPretes();
}

TivD::Reprise TivD::retiens() const
{
    std::array<bool, 4> marques{};
    for (std::size_t i = 0; i < s_marques.size(); ++i)
        marques[i] = (this->*s_marques[i].item)->isChecked();
    return {marques,
            m_module.typeniveau,
            m_module.persolignes,
            m_module.persocolonnes,
            m_module.persomines,
            timerr->text(),
            Timerdem.Enabled()};
}

void TivD::reprends(const Reprise& avant)
{
    for (std::size_t i = 0; i < s_marques.size(); ++i)
        (this->*s_marques[i].item)->setChecked(avant.marques[i]);
    m_module.typeniveau = avant.niveau;
    m_module.persolignes = avant.persolignes;
    m_module.persocolonnes = avant.persocolonnes;
    m_module.persomines = avant.persomines;
    timerr->setText(avant.temps);
    Timerdem.setEnabled(avant.horloge);
}

void TivD::demarre(const Reprise& avant)
{
    if (initt() == Depart::Commencee)
        return;
    reprends(avant);
    m_services.boite.MsgBox(QStringLiteral("Pas assez de mémoire pour ce plateau : "
                                           "la partie en cours continue."),
                            BoiteMessage::vbOKOnly);
}
