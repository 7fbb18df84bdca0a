// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Uncovering cells: the flood fill, one cell, and the end-of-game display.
// The grid's text is the only record of what the player sees in a cell.
#include "TivD.h"

#include "Conversions.h"
#include "Grille.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace {

// The eight neighbours, in the order the fill goes into them.
constexpr int dLigne[8] = {1, 1, 1, -1, -1, -1, 0, 0};
constexpr int dColonne[8] = {0, 1, -1, 0, 1, -1, -1, 1};
constexpr std::uint8_t voisinsFinis = 8;
// About five milliseconds of a fill's work; a power of two.
constexpr std::uint32_t cellulesEntreRespirations = 1u << 18;

// The fill's stack: its storage, and the frames in use from base to haut.
struct Pile {
    std::unique_ptr<std::uint8_t[]> octets;
    std::uint8_t* base = nullptr;
    std::uint8_t* haut = nullptr;
    std::uint8_t* fin = nullptr;
};

// Room for `frames` frames. The storage is left as it comes, so only the
// pages the fill reaches are ever touched.
Pile pileDe(std::size_t frames)
{
    Pile p;
    p.octets.reset(new std::uint8_t[frames]);
    p.base = p.haut = p.octets.get();
    p.fin = p.base + frames;
    return p;
}

// Twice the room, the frames kept.
Pile agrandie(Pile p)
{
    const std::size_t frames = std::size_t(p.haut - p.base);
    Pile q = pileDe(std::max<std::size_t>(2 * std::size_t(p.fin - p.base), 1));
    std::memcpy(q.base, p.base, frames);
    q.haut = q.base + frames;
    return q;
}

} // namespace

bool TivD::examine(int row, int col)
{
    const Terrain& terrain = m_module.terrain;
    if (row < 0 || row > terrain.UBound1() || col < 0 || col > terrain.UBound2())
        return false;
    grille->setRow(row);
    grille->setCol(col);
    if (!grille->Text().isEmpty())
        return false;
    // Read before uncovering: the loss message waits for the player, and the
    // board is not ours to trust once it closes.
    const bool sansVoisinMine = terrain(row, col) == 0;
    affichcase(std::int16_t(row), std::int16_t(col));
    return sansVoisinMine;
}

void TivD::decouverte(std::int16_t row, std::int16_t col)
{
    if (!examine(row, col))
        return;

    // A zero region can be most of a 32767 x 32767 board, far deeper than
    // the call stack goes, so the fill keeps its own stack. A frame is one
    // byte: the neighbour its cell goes into next. The cell itself is not
    // stored: the top frame's cell is followed in (r, c), and a parent's is
    // found again by stepping back from its child. Each frame is a distinct
    // uncovered cell, so the stack never holds more frames than the board
    // has cells; reserving that much up front means it never moves, and
    // the pages past its deepest point are never touched.
    const Terrain& terrain = m_module.terrain;
    Pile pile;
    try {
        pile = pileDe(std::size_t(terrain.cellCount()));
    } catch (const std::bad_alloc&) {
        // Without that much room the stack grows as it goes.
        pile = pileDe(std::size_t(1) << 16);
    }
    // The stack's ends live in locals while the fill runs: written through
    // byte pointers, a structure's would be read again after every frame.
    std::uint8_t* base = pile.base;
    std::uint8_t* haut = pile.base;
    std::uint8_t* fin = pile.fin;
    *haut++ = 0;
    std::size_t pileMax = 1;

    // The grid shows the current cell only once the press is handled, so
    // the fill reads the cells it looks at in place and makes current, at
    // the end, the last one it looked at: where going cell by cell would
    // have left it.
    const int lignes = terrain.UBound1() + 1;
    const int colonnes = terrain.UBound2() + 1;
    int r = row;
    int c = col;
    int derniereLigne = row;
    int derniereColonne = col;
    // Looks at a neighbour on the board; true when it uncovered a cell with
    // no mined neighbour, which the fill goes into next. The fill never
    // reaches a mine: a cell with no mined neighbour has none around it.
    // A fill over a huge board runs for seconds: every so many cells the
    // window repaints and the clock ticks, while presses and menus wait
    // until the fill is done, so nothing can change the board under it.
    std::uint32_t ouvertes = 0;
    const auto ouvre = [&](int vr, int vc) {
        derniereLigne = vr;
        derniereColonne = vc;
        if (!grille->estVide(vr, vc))
            return false;
        affichcase(std::int16_t(vr), std::int16_t(vc));
        if ((++ouvertes & (cellulesEntreRespirations - 1)) == 0)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return terrain(vr, vc) == 0;
    };
    while (haut != base) {
        // The neighbours left to look at, in the order of dLigne and
        // dColonne, each tested only against the edges it can cross.
        unsigned k = haut[-1];
        switch (k) {
        case 0:
            if (r + 1 < lignes && ouvre(r + 1, c))
                break;
            ++k;
            [[fallthrough]];
        case 1:
            if (r + 1 < lignes && c + 1 < colonnes && ouvre(r + 1, c + 1))
                break;
            ++k;
            [[fallthrough]];
        case 2:
            if (r + 1 < lignes && c > 0 && ouvre(r + 1, c - 1))
                break;
            ++k;
            [[fallthrough]];
        case 3:
            if (r > 0 && ouvre(r - 1, c))
                break;
            ++k;
            [[fallthrough]];
        case 4:
            if (r > 0 && c + 1 < colonnes && ouvre(r - 1, c + 1))
                break;
            ++k;
            [[fallthrough]];
        case 5:
            if (r > 0 && c > 0 && ouvre(r - 1, c - 1))
                break;
            ++k;
            [[fallthrough]];
        case 6:
            if (c > 0 && ouvre(r, c - 1))
                break;
            ++k;
            [[fallthrough]];
        case 7:
            if (c + 1 < colonnes && ouvre(r, c + 1))
                break;
            ++k;
            [[fallthrough]];
        default:
            break;
        }
        if (k < voisinsFinis) {
            haut[-1] = std::uint8_t(k + 1);
            if (haut == fin) {
                pile.haut = haut;
                pile = agrandie(std::move(pile));
                base = pile.base;
                haut = pile.haut;
                fin = pile.fin;
            }
            *haut++ = 0;
            pileMax = std::max(pileMax, std::size_t(haut - base));
            r += dLigne[k];
            c += dColonne[k];
        } else if (--haut != base) {
            const int venu = haut[-1] - 1;
            r -= dLigne[venu];
            c -= dColonne[venu];
        }
    }
    grille->setRow(derniereLigne);
    grille->setCol(derniereColonne);
    m_pileMax = pileMax;
}

void TivD::affichcase(std::int16_t row, std::int16_t col)
{
    grille->setRow(row);
    grille->setCol(col);
    grille->setText(conversions::entierEnTexte(m_module.terrain(row, col)));
    ++nbdecouvertes;
    if (conversions::texteEnEntier(grille->Text()) != Terrain::mine)
        return;

    grille->setText(QStringLiteral("@"));
    Timerdem.setEnabled(false);
    const std::uint64_t partie = m_partie;
    m_services.boite.MsgBox(QStringLiteral("THE OMBREL HAS YOU..."), BoiteMessage::vbOKOnly);
    // A new game started while the message waited is not this one to end.
    if (partie == m_partie)
        affichgrille();
}

void TivD::affichgrille()
{
    const Terrain& terrain = m_module.terrain;
    const QString croix = QStringLiteral("X");
    const QString diese = QStringLiteral("#");
    for (int i = 0; i <= terrain.UBound1(); ++i) {
        for (int j = 0; j <= terrain.UBound2(); ++j) {
            grille->setRow(i);
            grille->setCol(j);
            const QString& texte = grille->Text();
            const bool mine = terrain(i, j) == Terrain::mine;
            if (texte == u'$' && !mine)
                grille->setText(croix);
            else if (texte.isEmpty() && mine)
                grille->setText(diese);
        }
    }
    grille->setEnabled(false);
}
