// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/grille/DescriptionCellule.h"

#include <QString>
#include <QStringView>

#include <array>

// Everything a cell of the board can show, in one place: the text the game
// writes in the grid, the words a screen reader says for it, and the order
// in which the game gives the grid its texts before the first game, which
// fixes the code each one has in the grid's byte per cell.
namespace cellules {

inline constexpr QStringView couverte = u"";
inline constexpr QStringView drapeau = u"$";
// The mine the player uncovered, and at the end the mines left covered and
// the flags that stood on no mine.
inline constexpr QStringView mine = u"@";
inline constexpr QStringView mineCachee = u"#";
inline constexpr QStringView drapeauFaux = u"X";
// What a mined cell's count reads as text, written a moment before the mine
// takes its place.
inline constexpr QStringView compteMine = u"-1";
inline constexpr std::array<QStringView, 9> chiffres = {u"0", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8"};

// The character of a one-character text, where a switch or a character
// per cell wants it.
constexpr char16_t lettre(QStringView texte)
{
    return texte.front().unicode();
}

// A text a player meets on the board and what a screen reader says of it.
struct Sens {
    QStringView texte;
    QStringView mots;
};
inline constexpr std::array<Sens, 14> sens = {{
    {couverte, u"couverte"},
    {drapeau, u"drapeau"},
    // A count is its digit, whether the cell is said alone or in a row.
    {chiffres[0], u"0"},
    {chiffres[1], u"1"},
    {chiffres[2], u"2"},
    {chiffres[3], u"3"},
    {chiffres[4], u"4"},
    {chiffres[5], u"5"},
    {chiffres[6], u"6"},
    {chiffres[7], u"7"},
    {chiffres[8], u"8"},
    {mine, u"mine"},
    {mineCachee, u"mine non trouvée"},
    {drapeauFaux, u"drapeau erroné"},
}};

// The texts the game writes, in the order the grid is given them.
inline constexpr std::array<QStringView, 14> ordreDesCodes = {
    chiffres[0], chiffres[1], chiffres[2], chiffres[3], chiffres[4], chiffres[5], chiffres[6],
    chiffres[7], chiffres[8], drapeau,     mineCachee,  drapeauFaux, mine,        compteMine,
};

// Whether a cell shows its count.
inline bool chiffre(QStringView texte)
{
    for (QStringView c : chiffres)
        if (texte == c)
            return true;
    return false;
}

// Whether a cell counts as uncovered: it shows its count, or the mine the
// player uncovered.
inline bool decouverte(QStringView texte)
{
    return texte == mine || chiffre(texte);
}

// The words for a cell's text; a text that is none of the game's is said as
// it stands. Once a game is won by uncovering, the mines still covered are
// the ones the player avoided, not ones missed: said as mines.
QString mots(QStringView texte, bool gagnee = false);

// How the board's cells are described to a screen reader: the state first,
// what a player listens for, then what a press there changed, then as much
// of the place as the player does not know yet ("drapeau, 9 mines
// restantes", "couverte, colonne 4", "2, ligne 3, colonne 4"): a step to
// the next cell, along the row or the column the arrow names, says the
// number it reached alone ("couverte, 4"); and the two presses,
// "Découvrir" and "Drapeau". Without the coordinates (P), a step says no
// place at all, a jump still says where it landed. A flag asked for by a key or a screen reader's action on
// an uncovered count is refused: a player who knows where they are only by ear would hide the count one cell
// off; any press on a finished board is.
class Description final : public DescriptionCellule {
public:
    QString nom(int row, int col, const QString& texte, const QString& bilan, LieuDit lieu) const override;
    LieuDit lieuDit(LieuDit lieu) const override;
    QString nomPression(BoutonCellule bouton) const override;
    QString refus(BoutonCellule bouton, const QString& texte, bool ouverte) const override;

    // Whether a step says the coordinate it changed, until the program ends.
    bool coordonnees() const { return m_coordonnees; }
    void setCoordonnees(bool dites) { m_coordonnees = dites; }
    // Whether the game on the board was won by uncovering.
    bool gagnee() const { return m_gagnee; }
    void setGagnee(bool gagnee) { m_gagnee = gagnee; }

private:
    bool m_coordonnees = true;
    bool m_gagnee = false;
};

} // namespace cellules
