// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/PlageCellules.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

// What a screen reader says of the board beyond a cell's state, in French,
// in as few words as leave no doubt. Rows and columns are counted from 1,
// as a player counts them; a count of one or none takes the singular
// ("1 mine restante", "0 seconde").
namespace paroles {

QString minesRestantes(double n);
QString secondes(double n);

// A cell's place, its row, its column or both: "ligne 3, colonne 4";
// nothing when neither is asked for.
QString lieu(int row, int col, bool ligne = true, bool colonne = true);

// A region a press opened, with the rows and the columns it spans, so that
// a player by ear knows what to read: "12 découvertes, lignes 2 à 5,
// colonnes 1 à 4", "3 découvertes, ligne 4, colonnes 2 à 4".
QString region(std::int64_t n, const PlageCellules& zone);
// "nouveau plateau, 9 sur 9, 10 mines": rows, then columns.
QString nouveauPlateau(int lignes, int colonnes, int mines);

// Why a press changed nothing.
QString partieTerminee();
QString dejaDecouverte();
QString drapeauARetirer();

// The end of a game as its message box says it to a screen reader, after
// the box's own text: the result, what the last press did and where.
// "Partie gagnée, 2, ligne 3, colonne 4"; a region the press opened is
// said whole first, then where it was opened from: "Partie gagnée, 12
// découvertes, lignes 1 à 4, colonnes 1 à 5, depuis ligne 2, colonne 3".
QString partieGagnee(const QString& fait, bool region, int row, int col);
QString partiePerdue(int row, int col);

// Cells said one after another in a few words each, alike neighbours
// grouped: "3 couvertes, 1, 2, 4 fois 0". Once the game is won, the mines
// shown are said as mines. Past a hundred groups, the rest is counted.
QString suite(std::span<const QStringView> textes, bool gagnee);

// The eight cells around one in a fixed order: the row above, left of the
// cell, right of it, the row below, each row from left to right. A cell
// past the edge of the board is said "bord", and so is a whole side: "haut
// bord. gauche bord. droite 2. bas bord, 0, 1".
struct Voisins {
    using Rangee = std::array<std::optional<QStringView>, 3>;
    Rangee haut;
    std::optional<QStringView> gauche;
    std::optional<QStringView> droite;
    Rangee bas;
};
QString voisins(const Voisins& v, bool gagnee);

} // namespace paroles
