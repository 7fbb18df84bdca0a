// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/grille/DescriptionCellule.h"

#include <QObject>
#include <QString>

#include <optional>

class GrilleAccessible;

// What the board says to a screen reader, and when.
//
// A handler moves the keyboard position and writes cells; the screen
// reader hears of it once the handler is done, as the focus on the cell
// where the position stopped, and nothing while a message box the press
// opened has the focus. The cell then says its state, what the press there
// changed ("12 découvertes, lignes 2 à 5, colonnes 1 à 4") or why it
// changed nothing, and as much of its place as the player does not know
// yet: the row or column a move changed, both on a new board, none after a
// press, since the player is still there. The game's answer to a key (the
// counters, a row, the edge) is said the same way, by the cell under the
// keys, in place of its own words. Everything rides in the cell's name, so
// that it is said as one utterance, by the object the screen reader is on:
// a message from elsewhere would be preceded by its role ("notification"),
// or dropped as spam by Orca 48 when two come close together, and an
// announcement would cut the cell short.
//
// Each cell is given the focus as a fresh object (GrilleAccessible::
// renouvelle): a screen reader says nothing of the cell it is already on,
// nor of a new name it has kept from before.
class ParolesGrille {
public:
    explicit ParolesGrille(GrilleAccessible& table);

    // The keyboard position moved, or the grid took the focus.
    void celluleClavier();
    // A press on a cell is over, taken or refused.
    void pressionFaite();
    void bilanDonne(const QString& texte);
    void reponseDonnee(const QString& texte, const QString& ligne);
    // The board is new: nothing said of the old one still holds, and its
    // first cell says where it is.
    void cellulesRemplacees();
    // What the cell at (row, col) says beyond its state, for its name: the
    // cell last sent to the screen reader says its bilan, or the game's
    // answer in place of everything; every cell says its place, the last
    // one sent only what the player did not know.
    QString bilan(int row, int col) const;
    std::optional<QString> reponse(int row, int col) const;
    LieuDit lieu(int row, int col) const;

private:
    void planifie();
    void envoie();
    bool estDite(int row, int col) const { return m_dite && m_dite->row == row && m_dite->col == col; }

    GrilleAccessible& m_table;
    // Where the sending waits to be done, once the handler is over.
    QObject m_file;
    bool m_envoiEnAttente = false;
    bool m_focusEnAttente = false;
    bool m_redireEnAttente = false;
    std::optional<QString> m_bilanEnAttente;
    struct Reponse {
        QString texte;
        QString ligne;
    };
    std::optional<Reponse> m_reponseEnAttente;

    struct Dite {
        int row;
        int col;
        QString bilan;
        std::optional<QString> reponse;
        LieuDit lieu;
    };
    // The cell last sent, and what it says until the next press, move or
    // answer.
    std::optional<Dite> m_dite;
    // The last place the player was told of on this board.
    struct Place {
        int row;
        int col;
    };
    std::optional<Place> m_place;
};
