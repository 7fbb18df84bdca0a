// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The fill of a press and the end-of-game marks on small boards of any
// shape. The input, zero-padded when shorter:
//   0      the rows, 1 + the byte modulo 16
//   1      the columns, the same
//   2      the runs the fill may keep waiting: modulo 4, 0 as many as the
//          board has cells, more than it can ever keep, as with its own
//          limit; 1 to 3 that few, so that it marks the rest in the grid
//   3-4    which press, little-endian: among the covered cells without
//          mined neighbours, row by row, the one at this value modulo
//          their number
//   5-     a byte a cell, row by row, modulo 8: 0 to 3 an empty covered
//          cell, 4 a mine, 5 a flag, 6 a flagged mine, 7 a cell already
//          shown (its count, or the mine that lost the game)
// The fill must uncover exactly the cells, with their counts, that the
// fill going cell by cell uncovers, leave the current cell where that one
// ends, and report an area holding every cell it changed. Then the marks of
// the end: a covered mine shows "#", a flag without a mine "X", every other
// cell what it showed; the count and the area reported hold them all.
#include "board/DerniereCellule.h"
#include "board/MarquesFin.h"
#include "board/Remplissage.h"
#include "fuzz/Faute.h"
#include "tests/outils/RemplissageReference.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace reference;

namespace {

// The board with the codes given, drawn for a failure.
std::string etatLisible(const Etat& e, const std::vector<std::uint8_t>& codes, const std::string& titre)
{
    Etat copie(e.rows(), e.cols());
    for (int r = 0; r < e.rows(); ++r)
        for (int c = 0; c < e.cols(); ++c)
            copie.terrain(r, c) = e.terrain(r, c);
    copie.codes = codes;
    return titre
           + " ('*' a covered mine, '.' a covered cell, '$' a flag, digits the counts shown, '?' any "
             "other code):\n"
           + dessin(copie);
}

std::string lisible(const PlageCellules& zone)
{
    return "rows " + std::to_string(zone.ligne0) + "-" + std::to_string(zone.ligne1) + ", columns "
           + std::to_string(zone.colonne0) + "-" + std::to_string(zone.colonne1);
}

void verifieRemplissage(Etat& e, int row, int col, std::size_t pile)
{
    Etat attendu(e.rows(), e.cols());
    for (int r = 0; r < e.rows(); ++r)
        for (int c = 0; c < e.cols(); ++c)
            attendu.terrain(r, c) = e.terrain(r, c);
    attendu.codes = e.codes;
    ParCase ref{attendu};
    ref.decouverte(row, col);

    const std::vector<std::uint8_t> avant = e.codes;
    const DerniereCellule::Position derniere = DerniereCellule(e.terrain, e.codes.data()).depuis(row, col);
    Remplissage remplissage(e.terrain, affichageDe(e.codes));
    // Its own limit would ask for the same stack of a megabyte at each
    // press, which the address sanitizer maps afresh every time.
    remplissage.limitePile(pile > 0 ? pile : std::size_t(e.terrain.cellCount()));
    const Remplissage::Bilan bilan = remplissage.depuis(row, col);

    const auto donnees = [&] {
        return "press at " + std::to_string(row) + ", " + std::to_string(col)
               + (pile ? ", " + std::to_string(pile) + " runs waiting at most" : "") + "\n"
               + etatLisible(e, avant, "before");
    };
    if (e.codes != attendu.codes)
        faute("the fill uncovers the cells the cell-by-cell fill does",
              donnees() + etatLisible(e, e.codes, "after") + etatLisible(e, attendu.codes, "expected"));
    if (bilan.decouvertes != ref.decouvertes)
        faute("the fill counts the cells it uncovers",
              donnees() + "counted " + std::to_string(bilan.decouvertes) + ", uncovered "
                  + std::to_string(ref.decouvertes));
    if (derniere.row != ref.row || derniere.col != ref.col)
        faute("the current cell is where the cell-by-cell fill ends",
              donnees() + "found " + std::to_string(derniere.row) + ", " + std::to_string(derniere.col)
                  + ", expected " + std::to_string(ref.row) + ", " + std::to_string(ref.col));
    for (int i = 0; i < e.rows(); ++i)
        for (int j = 0; j < e.cols(); ++j) {
            const std::size_t k = std::size_t(i) * std::size_t(e.cols()) + std::size_t(j);
            if (e.codes[k] != avant[k] && !bilan.zone.contient(i, j))
                faute("the fill's area holds every cell it changed", donnees() + "cell " + std::to_string(i)
                                                                         + ", " + std::to_string(j)
                                                                         + " outside " + lisible(bilan.zone));
        }
}

void verifieMarques(Etat& e)
{
    const MarquesAttendues attendu = marquesFin(e);
    const std::vector<std::uint8_t> avant = e.codes;
    const auto donnees = [&] { return etatLisible(e, avant, "at the end of the game"); };
    const MarquesFin::Bilan bilan = MarquesFin::pose(e.terrain, affichageDe(e.codes));
    if (e.codes != attendu.codes)
        faute("the end marks a covered mine and a flag without a mine, and nothing else", donnees());
    if (bilan.changees != attendu.changees)
        faute("the end counts the cells it marks", donnees() + "counted " + std::to_string(bilan.changees)
                                                       + ", marked " + std::to_string(attendu.changees));
    for (int i = 0; i < e.rows(); ++i)
        for (int j = 0; j < e.cols(); ++j) {
            const std::size_t k = std::size_t(i) * std::size_t(e.cols()) + std::size_t(j);
            if (e.codes[k] != avant[k] && !bilan.zone.contient(i, j))
                faute("the end's area holds every cell it marked", donnees() + "cell " + std::to_string(i)
                                                                       + ", " + std::to_string(j)
                                                                       + " outside " + lisible(bilan.zone));
        }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille)
{
    const auto octet = [&](std::size_t i) { return i < taille ? donnees[i] : std::uint8_t(0); };
    const int rows = 1 + octet(0) % 16;
    const int cols = 1 + octet(1) % 16;
    const std::size_t pile = octet(2) % 4u;
    const unsigned choix = unsigned(octet(3)) | (unsigned(octet(4)) << 8);

    Etat e(rows, cols);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const int sorte = octet(5 + std::size_t(r) * std::size_t(cols) + std::size_t(c)) % 8;
            if (sorte == 4 || sorte == 6)
                e.poseMine(r, c);
        }
    e.compte();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const int sorte = octet(5 + std::size_t(r) * std::size_t(cols) + std::size_t(c)) % 8;
            if (sorte == 5 || sorte == 6)
                e.code(r, c) = drapeau;
            else if (sorte == 7)
                e.code(r, c) =
                    e.terrain(r, c) == Terrain::mine ? mineMontree : std::uint8_t(1 + e.terrain(r, c));
        }

    std::vector<std::pair<int, int>> departs;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (e.code(r, c) == 0 && e.terrain(r, c) == 0)
                departs.emplace_back(r, c);
    if (!departs.empty()) {
        const auto [r, c] = departs[choix % departs.size()];
        verifieRemplissage(e, r, c, pile);
    }
    verifieMarques(e);
    return 0;
}
