// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <span>

// What a screen reader says of the game's numbers, in French: a count of
// one or none takes the singular ("1 mine restante", "0 seconde").
namespace paroles {

QString minesRestantes(double n);
QString secondes(double n);
// A region a press opened and the rows it spans, from 1: "12 cases
// découvertes, lignes 2 à 5" or "3 cases découvertes, sur la ligne 4", so
// that a player by ear knows which rows to read.
QString casesDecouvertes(std::int64_t n, int premiere, int derniere);
// "nouveau plateau, 9 sur 9, 10 mines": rows, then columns.
QString nouveauPlateau(int lignes, int colonnes, int mines);

// A won game's box, for a screen reader, with what the winning press did:
// "Partie gagnée, 12 cases découvertes, lignes 1 à 4".
QString partieGagnee(const QString& derniere);

// Cells said one after another in a few words each, alike neighbours
// grouped: "3 couvertes, 1, 2, 4 fois 0". Once the game is won, the mines
// shown are said as mines. Past a hundred groups, the rest is counted.
QString suite(std::span<const QStringView> textes, bool gagnee);
// The eight cells around one in a fixed order, each side that the board
// lacks said as its edge: "haut 3 couvertes. gauche 1. droite bord. bas
// 0, 1, drapeau". Each side holds the cells in reading order; a missing
// row is "bord", a missing corner is left out.
struct Voisins {
    std::span<const QStringView> haut;
    std::optional<QStringView> gauche;
    std::optional<QStringView> droite;
    std::span<const QStringView> bas;
};
QString voisins(const Voisins& v, bool gagnee);

} // namespace paroles
