// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "board/DerniereCellule.h"

#include <cstdlib>
#include <deque>
#include <new>

namespace {

// The eight neighbours, in the order the fill goes into them.
constexpr int dLigne[8] = {1, 1, 1, -1, -1, -1, 0, 0};
constexpr int dColonne[8] = {0, 1, -1, 0, 1, -1, -1, 1};

} // namespace

DerniereCellule::DerniereCellule(const Terrain& terrain, const std::uint8_t* codes)
    : m_terrain(terrain)
    , m_codes(codes)
    , m_lignes(terrain.rows())
    , m_colonnes(terrain.cols())
{
}

bool DerniereCellule::dansLaRegion(int row, int col) const
{
    if (!surLePlateau(row, col))
        return false;
    const std::int64_t i = index(row, col);
    return m_codes[i] == 0 && m_terrain.data()[i] == 0 && !(m_marquesPretes && m_retirees.lit(i));
}

void DerniereCellule::prepareMarques()
{
    if (m_marquesPretes)
        return;
    const std::size_t mots = std::size_t((m_terrain.cellCount() + 63) / 64);
    m_retirees.mots = alloueZeros<std::uint64_t>(mots);
    m_cote[0].mots = alloueZeros<std::uint64_t>(mots);
    m_cote[1].mots = alloueZeros<std::uint64_t>(mots);
    m_marquesPretes = true;
}

DerniereCellule::Position DerniereCellule::depuis(int row, int col)
{
    Position x{row, col};
    for (;;) {
        int dernier = 7;
        while (dernier >= 0 && !surLePlateau(x.row + dLigne[dernier], x.col + dColonne[dernier]))
            --dernier;
        if (dernier < 0)
            return x; // a board of one cell
        const Position r{x.row + dLigne[dernier], x.col + dColonne[dernier]};
        // R flagged or shown before the press, a count, or a cell of the chain
        // already: looked at last, and nothing follows.
        if (!dansLaRegion(r.row, r.col))
            return r;

        Position autres[7];
        int nAutres = 0;
        bool voisineDeR = false;
        for (int k = 0; k < dernier; ++k) {
            const Position y{x.row + dLigne[k], x.col + dColonne[k]};
            if (!dansLaRegion(y.row, y.col))
                continue;
            autres[nAutres++] = y;
            voisineDeR = voisineDeR || (std::abs(y.row - r.row) <= 1 && std::abs(y.col - r.col) <= 1);
        }
        // Most of the time another neighbour of X touches R, which it
        // uncovers before X's last look.
        if (voisineDeR)
            return r;
        try {
            prepareMarques();
            if (separe(x, r, autres, nAutres) == Fin::Rejoint)
                return r;
        } catch (const std::bad_alloc&) {
            // Without room for the marks or the search's queues, the
            // likeliest answer: the fill goes on, exact, either way.
            return r;
        }
        x = r;
    }
}

DerniereCellule::Fin DerniereCellule::separe(Position x, Position r, const Position* autres, int nAutres)
{
    m_retirees.pose(index(x.row, x.col));

    // Both sides spread one cell at a time, turn about: the search costs what
    // the smaller side holds, so a long chain stays linear in the region.
    std::deque<Position> files[2];
    files[0].push_back(r);
    m_cote[0].pose(index(r.row, r.col));
    for (int i = 0; i < nAutres; ++i) {
        const std::int64_t j = index(autres[i].row, autres[i].col);
        if (!m_cote[1].lit(j)) {
            m_cote[1].pose(j);
            files[1].push_back(autres[i]);
        }
    }

    bool rejoint = false;
    int tour = 0;
    while (!rejoint && !files[0].empty() && !files[1].empty()) {
        std::deque<Position>& file = files[tour];
        Marques& miennes = m_cote[tour];
        const Marques& autresMarques = m_cote[1 - tour];
        const Position p = file.front();
        file.pop_front();
        for (int k = 0; k < 8 && !rejoint; ++k) {
            const int vr = p.row + dLigne[k];
            const int vc = p.col + dColonne[k];
            if (!dansLaRegion(vr, vc))
                continue;
            const std::int64_t j = index(vr, vc);
            if (autresMarques.lit(j))
                rejoint = true;
            else if (!miennes.lit(j)) {
                miennes.pose(j);
                file.push_back({vr, vc});
            }
        }
        tour = 1 - tour;
    }
    if (rejoint)
        return Fin::Rejoint; // the marks are not needed again

    const Fin fin = files[0].empty() ? Fin::CoteRSeul : Fin::AutresSeuls;
    // R's side goes on; the other neighbours' side, when it is the one fully
    // found, is out of the region that the chain can still reach.
    efface(m_cote[0], &r, 1, false);
    efface(m_cote[1], autres, nAutres, fin == Fin::AutresSeuls);
    return fin;
}

void DerniereCellule::efface(Marques& marques, const Position* depart, int nDepart, bool retire)
{
    std::deque<Position> file;
    for (int i = 0; i < nDepart; ++i) {
        const std::int64_t j = index(depart[i].row, depart[i].col);
        if (marques.lit(j)) {
            marques.ote(j);
            if (retire)
                m_retirees.pose(j);
            file.push_back(depart[i]);
        }
    }
    while (!file.empty()) {
        const Position p = file.front();
        file.pop_front();
        for (int k = 0; k < 8; ++k) {
            const int vr = p.row + dLigne[k];
            const int vc = p.col + dColonne[k];
            if (!surLePlateau(vr, vc))
                continue;
            const std::int64_t j = index(vr, vc);
            if (!marques.lit(j))
                continue;
            marques.ote(j);
            if (retire)
                m_retirees.pose(j);
            file.push_back({vr, vc});
        }
    }
}
