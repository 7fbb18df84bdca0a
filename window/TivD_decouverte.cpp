// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Uncovering cells: the flood fill, one cell, and the end-of-game display.
// The grid's text is the only record of what the player sees in a cell.
#include "window/TivD.h"

#include "board/DerniereCellule.h"
#include "board/MarquesFin.h"
#include "board/Remplissage.h"
#include "platform/grille/Grille.h"
#include "platform/services/Conversions.h"
#include "window/Cellules.h"
#include "window/Paroles.h"

#include <QCoreApplication>
#include <QElapsedTimer>

AffichageCellules TivD::affichageCellules()
{
    AffichageCellules affichage;
    affichage.codes = grille->codesCellules();
    for (std::size_t i = 0; i < cellules::chiffres.size(); ++i)
        affichage.chiffres[i] = grille->codeDe(cellules::chiffres[i].toString());
    affichage.drapeau = grille->codeDe(cellules::drapeau.toString());
    affichage.mineCachee = grille->codeDe(cellules::mineCachee.toString());
    affichage.drapeauFaux = grille->codeDe(cellules::drapeauFaux.toString());
    affichage.enAttente = Grille::codeReserve;
    return affichage;
}

void TivD::retientTextesDesCellules()
{
    for (QStringView texte : cellules::ordreDesCodes)
        grille->codeDe(texte.toString());
}

void TivD::decouverte(std::int16_t row, std::int16_t col)
{
    const Terrain& terrain = m_module.terrain;
    if (row < 0 || row > terrain.UBound1() || col < 0 || col > terrain.UBound2())
        return;
    // A covered cell without mined neighbours opens a region of the board,
    // which is uncovered in one pass.
    if (terrain(row, col) == 0 && grille->estVide(row, col) && grille->Rows() == terrain.rows()
        && grille->Cols() == terrain.cols()) {
        remplit(row, col);
        return;
    }
    grille->setRow(row);
    grille->setCol(col);
    if (!grille->Text().isEmpty())
        return;
    affichcase(row, col);
}

void TivD::remplit(int row, int col)
{
    const Terrain& terrain = m_module.terrain;
    const AffichageCellules affichage = affichageCellules();
    // Where going cell by cell would leave the current cell, found on the
    // board as the press found it.
    const DerniereCellule::Position derniere = DerniereCellule(terrain, affichage.codes).depuis(row, col);

    // A fill over a huge board runs for seconds: now and then the window
    // repaints and the clock ticks, while presses and menus wait until the
    // fill is done, so nothing can change the board under it.
    const std::int64_t avant = nbdecouvertes;
    QElapsedTimer depuisRespiration;
    depuisRespiration.start();
    const Remplissage::Respiration respire = [&](std::int64_t decouvertes) {
        if (depuisRespiration.elapsed() < m_respiration.count())
            return;
        nbdecouvertes = avant + decouvertes;
        grille->cellulesEcrites({0, 0, grille->Rows() - 1, grille->Cols() - 1}, Grille::Avis::Silence);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        depuisRespiration.start();
    };
    const Remplissage::Bilan bilan = Remplissage(terrain, affichage).depuis(row, col, respire);
    nbdecouvertes = avant + bilan.decouvertes;
    m_regionOuverte = bilan.zone;
    grille->cellulesEcrites(bilan.zone, Grille::Avis::AuxAuditeurs);
    grille->setRow(derniere.row);
    grille->setCol(derniere.col);
}

void TivD::affichcase(std::int16_t row, std::int16_t col)
{
    grille->setRow(row);
    grille->setCol(col);
    grille->setText(conversions::entierEnTexte(m_module.terrain(row, col)));
    ++nbdecouvertes;
    if (conversions::texteEnEntier(grille->Text()) != Terrain::mine)
        return;

    grille->setText(cellules::mine.toString());
    Timerdem.setEnabled(false);
    const std::uint64_t partie = m_partie;
    m_services.boite.MsgBox(QStringLiteral("THE OMBREL HAS YOU..."), BoiteMessage::vbOKOnly,
                            paroles::partiePerdue(row, col));
    // A new game started while the message waited is not this one to end.
    if (partie == m_partie)
        affichgrille();
}

void TivD::affichgrille()
{
    const Terrain& terrain = m_module.terrain;
    if (grille->Rows() == terrain.rows() && grille->Cols() == terrain.cols()) {
        QElapsedTimer depuisRespiration;
        depuisRespiration.start();
        const MarquesFin::Bilan bilan = MarquesFin::pose(terrain, affichageCellules(), [&] {
            if (depuisRespiration.elapsed() < m_respiration.count())
                return;
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            depuisRespiration.start();
        });
        grille->cellulesEcrites(bilan.zone, Grille::Avis::AuxAuditeurs);
        // Going cell by cell ends on the last one.
        if (terrain.cellCount() > 0) {
            grille->setRow(terrain.UBound1());
            grille->setCol(terrain.UBound2());
        }
    }
    grille->setAccepteLesPressions(false);
}
