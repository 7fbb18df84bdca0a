// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/PlageCellules.h"
#include "board/AffichageCellules.h"
#include "board/Terrain.h"

#include <cstdint>
#include <functional>

// The flood fill of a press on a covered cell without mined neighbours: it
// uncovers the region of such cells that the press reaches, and the cells
// around it, going through neither flags nor cells already shown. Which
// cells it uncovers does not depend on the order it visits them in, so it
// goes row by row over runs of cells, at the speed memory allows, and never
// needs more than a fixed amount of memory of its own.
class Remplissage {
public:
    struct Bilan {
        std::int64_t decouvertes = 0;
        // The cells the fill wrote in.
        PlageCellules zone;
    };
    // Called now and then during a long fill, with the cells uncovered so
    // far: the window lets the clock tick and repaints.
    using Respiration = std::function<void(std::int64_t decouvertes)>;

    // The work between two calls, in cells looked at: about a millisecond.
    static constexpr std::int64_t travailEntreRespirations = std::int64_t(1) << 20;

    Remplissage(const Terrain& terrain, AffichageCellules affichage);

    // Uncovers from (row, col), which must be a covered cell of the board
    // whose count is 0.
    Bilan depuis(int row, int col, const Respiration& respire = {});

    // The runs one fill can keep waiting before it marks the rest in the
    // grid and comes back for them: memory stays fixed however the board is
    // shaped. Tests lower it to drive the fill through that path.
    void limitePile(std::size_t segments) { m_limite = segments; }

private:
    struct Segment {
        std::int32_t ligne;
        std::int32_t debut;
        std::int32_t fin;
    };

    std::int32_t ouvreSegment(std::int32_t ligne, std::int32_t x);
    void examineVoisins(const Segment& s);
    // The zone the fill has written in takes in these cells of a row.
    void etendZone(std::int32_t ligne, std::int32_t debut, std::int32_t fin);
    // Rows ligne0 to ligne1 may hold runs left waiting in the grid.
    void metEnAttente(std::int32_t ligne0, std::int32_t ligne1);
    void reprendAttente();
    void respireSiTemps();

    const Terrain& m_terrain;
    AffichageCellules m_affichage;
    int m_lignes;
    int m_colonnes;
    std::size_t m_limite;

    Segment* m_pile = nullptr;
    std::size_t m_hauteur = 0;
    std::size_t m_capacite = 0;
    // Rows holding runs left waiting in the grid.
    std::int32_t m_attente0 = 0, m_attente1 = -1;

    Bilan m_bilan;
    std::int64_t m_travail = 0;
    const Respiration* m_respire = nullptr;
};
