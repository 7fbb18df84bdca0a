// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The board by ear beyond the cell under the keys: what lies around it and
// along its row, said in a few words, and the cells worth going to next,
// so that a player who cannot see the board need not walk over it.
#include "window/TivD.h"

#include "board/Reperes.h"
#include "platform/grille/Grille.h"
#include "window/Paroles.h"

#include <optional>
#include <vector>

namespace {

// Said when a jump finds no cell to go to. Any value of quoi other than Frontiere takes the
// general sentence, so a new kind of search would need its own words here.
QString aucune(reperes::Quoi quoi)
{
    return quoi == reperes::Quoi::Frontiere ? QStringLiteral("aucune autre case couverte près d'un chiffre")
                                            : QStringLiteral("aucune autre case couverte");
}

} // namespace

// Runs on the grid's DemandeClavier signal. The keyboard position is read once, before the switch,
// and every answer is worked out from it.
void TivD::grille_DemandeClavier(clavier::Demande demande)
{
    // Without cells there is no position to read from, so every request is dropped here, the
    // counters' included.
    if (grille->Rows() == 0 || grille->Cols() == 0)
        return;
    const int row = grille->ligneClavier();
    const int col = grille->colonneClavier();
    const auto texte = [&](int r, int c) { return QStringView(grille->TextMatrix(r, c)); };
    // A jump that succeeds moves the keyboard position and adds no answer of its own; one that
    // fails leaves the position alone and says so.
    const auto saute = [&](reperes::Quoi quoi, reperes::Sens sens) {
        const auto trouvee =
            reperes::cherche(affichageCellules(), grille->Rows(), grille->Cols(), {row, col}, quoi, sens);
        if (trouvee)
            grille->placeClavier(trouvee->row, trouvee->col);
        else
            grille->repond(aucune(quoi));
    };

    switch (demande) {
    case clavier::Demande::Aucune:
        return;
    case clavier::Demande::Compteurs:
        grille_DemandeCompteurs();
        return;
    case clavier::Demande::Coordonnees:
        // Flipped first, then read back, so the answer names the new state. initt does not reset
        // it: the choice carries over to the next game.
        m_description.setCoordonnees(!m_description.coordonnees());
        grille->repond(m_description.coordonnees() ? QStringLiteral("coordonnées dites")
                                                   : QStringLiteral("coordonnées tues"));
        return;
    case clavier::Demande::Voisins: {
        // Nothing means past the edge, which is not the same as the empty text of a covered cell.
        // From row 0, column 0, the row above and the left side come out as nothing, and so does
        // the first cell of the row below.
        const auto cellule = [&](int r, int c) -> std::optional<QStringView> {
            if (r < 0 || r >= grille->Rows() || c < 0 || c >= grille->Cols())
                return std::nullopt;
            return texte(r, c);
        };
        const auto rangee = [&](int r) {
            return paroles::Voisins::Rangee{cellule(r, col - 1), cellule(r, col), cellule(r, col + 1)};
        };
        // The order is that of the fields of Voisins: above, left, right, below. Left and right
        // share a type, as do above and below, so a swap would still compile.
        grille->repond(
            paroles::voisins({rangee(row - 1), cellule(row, col - 1), cellule(row, col + 1), rangee(row + 1)},
                             m_description.gagnee()));
        return;
    }
    case clavier::Demande::Ligne: {
        std::vector<QStringView> cases;
        cases.reserve(std::size_t(grille->Cols()));
        for (int c = 0; c < grille->Cols(); ++c)
            cases.push_back(texte(row, c));
        // The whole row from column 0, wherever the keys stand in it, so only the row is named:
        // row 2 gives "ligne 3".
        grille->repond(paroles::suite(cases, m_description.gagnee()), paroles::lieu(row, col, true, false));
        return;
    }
    case clavier::Demande::FrontiereSuivante:
        return saute(reperes::Quoi::Frontiere, reperes::Sens::Suivante);
    case clavier::Demande::FrontierePrecedente:
        return saute(reperes::Quoi::Frontiere, reperes::Sens::Precedente);
    case clavier::Demande::CouverteSuivante:
        return saute(reperes::Quoi::Couverte, reperes::Sens::Suivante);
    case clavier::Demande::CouvertePrecedente:
        return saute(reperes::Quoi::Couverte, reperes::Sens::Precedente);
    }
}

// The same word as voisins uses for a cell past the edge.
void TivD::grille_bordAtteint()
{
    // One word: the player knows which key was pressed.
    grille->repond(QStringLiteral("bord"));
}
