// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window on a board drawn in the test: '*' is a mine, any other character
// a cell without one. The game is started as usual and its board replaced.
#include "board/GenerateurHorloge.h"
#include "board/Module1.h"
#include "design/Plateau.h"
#include "platform/ecran/Twips.h"
#include "platform/grille/Grille.h"
#include "platform/services/Conversions.h"
#include "tests/fakes/JeuFactice.h"
#include "tests/outils/NiveauPerso.h"
#include "window/Cellules.h"
#include "window/TivD.h"

#include <QAction>
#include <QLabel>

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct PartieFixe : ::testing::Test, JeuFactice {
    Grille& grille = *fenetre.grille;

    static constexpr float milieu = plateau::coteCase / 2; // twips to the centre of a cell

    void plateau(const std::vector<std::string>& lignes)
    {
        const int rows = int(lignes.size());
        const int cols = int(lignes.front().size());
        choisitPerso(module, fenetre, rows, cols, -1); // the test places its own mines
        fenetre.Form_Load();

        Terrain t(rows, cols);
        std::int16_t mines = 0;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (lignes[r][c] == '*') {
                    t(r, c) = Terrain::mine;
                    ++mines;
                }
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                if (t(r, c) == Terrain::mine)
                    continue;
                for (int dr = -1; dr <= 1; ++dr)
                    for (int dc = -1; dc <= 1; ++dc)
                        if (t.contient(r + dr, c + dc) && t(r + dr, c + dc) == Terrain::mine)
                            ++t(r, c);
            }
        module.terrain = std::move(t);
        module.totalmines = mines;
        fenetre.nbmine->setText(conversions::entierEnTexte(mines));
    }

    // A press at the centre of a cell.
    void presse(int bouton, int row, int col)
    {
        fenetre.grille_MouseDown(bouton, 0, float(col * plateau::coteCase) + milieu,
                                 float(row * plateau::coteCase) + milieu);
    }
    void gauche(int row, int col) { presse(1, row, col); }
    void droit(int row, int col) { presse(2, row, col); }

    // Every cell's text, one string per row, cells separated by '|'.
    std::vector<std::string> textes() const
    {
        std::vector<std::string> v;
        for (int r = 0; r < grille.Rows(); ++r) {
            std::string ligne;
            for (int c = 0; c < grille.Cols(); ++c)
                ligne += (c ? "|" : "") + grille.TextMatrix(r, c).toStdString();
            v.push_back(ligne);
        }
        return v;
    }

    // The cells that show a count or the uncovered mine.
    std::int64_t comptees() const
    {
        std::int64_t n = 0;
        for (int r = 0; r < grille.Rows(); ++r)
            for (int c = 0; c < grille.Cols(); ++c) {
                const QString& t = grille.TextMatrix(r, c);
                n += cellules::decouverte(t);
            }
        return n;
    }

    void ecrit(int row, int col, const QString& texte)
    {
        grille.setRow(row);
        grille.setCol(col);
        grille.setText(texte);
    }

    std::vector<QString> messages() const
    {
        std::vector<QString> v;
        for (const auto& a : boite.appels) {
            EXPECT_EQ(a.boutons, BoiteMessage::vbOKOnly);
            v.push_back(a.prompt);
        }
        return v;
    }
};
