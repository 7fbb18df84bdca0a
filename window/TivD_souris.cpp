// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// A press on the board: the cell under the pointer, uncovering and the win
// by uncovering, flags and the win by flags.
#include "design/Plateau.h"
#include "window/TivD.h"

#include "platform/ecran/Twips.h"
#include "platform/grille/Grille.h"
#include "platform/services/Conversions.h"
#include "window/Cellules.h"
#include "window/Paroles.h"

#include <QLabel>

namespace {

const QString texteGagne = QStringLiteral("TU ES L'ELU !");

} // namespace

void TivD::grille_MouseDown(int Button, int /*Shift*/, float X, float Y)
{
    std::int32_t row = plateau::caseAuTwips(Y);
    if (!(row < grille->Rows() - 1))
        row = grille->Rows() - 1;
    std::int32_t col = plateau::caseAuTwips(X);
    if (!(col < grille->Cols() - 1))
        col = grille->Cols() - 1;

    // Any press starts the clock, even one that changes nothing.
    Timerdem.setEnabled(true);
    // Before the first board is built there is no cell to act on.
    if (!m_module.terrain.contient(row, col))
        return;

    if (Button == int(BoutonCellule::Gauche))
        gauche(std::int16_t(row), std::int16_t(col));
    else if (Button == int(BoutonCellule::Droit))
        droit(std::int16_t(row), std::int16_t(col));
}

void TivD::gauche(std::int16_t row, std::int16_t col)
{
    // Only a covered mine loses, and the loss has ended the game itself.
    const QString avantPression = grille->TextMatrix(row, col);
    const bool perd = m_module.terrain(row, col) == Terrain::mine && avantPression.isEmpty();
    const std::int64_t avant = nbdecouvertes;
    decouverte(row, col);
    if (perd)
        return;
    // A screen reader hears a region as one line, not cell by cell, and a
    // press that changed nothing with why.
    const std::int64_t ouvertes = nbdecouvertes - avant;
    QString bilan;
    if (ouvertes > 1)
        bilan = paroles::region(ouvertes, m_regionOuverte);
    else if (ouvertes == 0 && avantPression == cellules::drapeau)
        bilan = paroles::drapeauARetirer();
    else if (ouvertes == 0 && cellules::chiffre(avantPression))
        bilan = paroles::dejaDecouverte();

    // Every press that did not lose is tested, also one that changed nothing.
    const std::int64_t cible = std::int64_t(grille->Rows()) * grille->Cols() - m_module.totalmines;
    if (nbdecouvertes != cible) {
        if (!bilan.isEmpty())
            grille->donneBilan(bilan);
        return;
    }
    Timerdem.setEnabled(false);
    m_description.setGagnee(true);
    const std::uint64_t partie = m_partie;
    // The box says what the winning press did and where, once: the board,
    // heard again once the box is closed, says the cell alone.
    const bool region = ouvertes > 1;
    m_services.boite.MsgBox(
        texteGagne, BoiteMessage::vbOKOnly,
        paroles::partieGagnee(region ? bilan : cellules::mots(grille->TextMatrix(row, col), true), region,
                              row, col));
    if (partie == m_partie)
        affichgrille();
}

void TivD::droit(std::int16_t row, std::int16_t col)
{
    grille->setRow(row);
    grille->setCol(col);
    const bool mine = m_module.terrain(row, col) == Terrain::mine;
    const double restantes = conversions::texteEnNombre(nbmine->text()).value_or(0);
    double apres = 0;
    if (grille->Text() == cellules::drapeau) {
        if (mine)
            --nbbonsdrapeaux;
        apres = restantes + 1;
        nbmine->setText(conversions::nombreEnTexte(apres));
        grille->setText(QString());
    } else {
        // A flag over a count hides that cell again: it leaves the count of
        // uncovered cells, and is counted again once uncovered again.
        if (cellules::decouverte(grille->Text()))
            --nbdecouvertes;
        if (mine)
            ++nbbonsdrapeaux;
        apres = restantes - 1;
        nbmine->setText(conversions::nombreEnTexte(apres));
        grille->setText(cellules::drapeau.toString());
    }

    // This win leaves the board open: the clock stops once the player has
    // read the message, and the game can go on. The box says the last flag
    // and where; the board, heard again, says the cell alone.
    if (conversions::texteEnNombre(nbmine->text()) == 0.0 && nbbonsdrapeaux == m_module.totalmines) {
        const std::uint64_t partie = m_partie;
        m_services.boite.MsgBox(texteGagne, BoiteMessage::vbOKOnly,
                                paroles::partieGagnee(cellules::mots(cellules::drapeau), false, row, col));
        if (partie == m_partie)
            Timerdem.setEnabled(false);
        return;
    }
    grille->donneBilan(paroles::minesRestantes(apres));
}
