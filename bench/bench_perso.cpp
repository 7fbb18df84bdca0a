// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The largest custom board, 32767 x 32767 cells with a few mines: how long
// a new game takes and how much memory it holds at its peak, the same for
// one press that opens the whole board in a single fill and ends the game,
// and for painting once the grid has scrolled to the far corner; last, the
// fill again with Qt's accessibility on, its events read as a bridge would.
// Each phase resets the kernel's peak-resident mark first, so "pic_Mio" is
// the phase's own high-water mark (the process's resident size included).
#include "bench/Accessibilite.h"
#include "bench/MemoireFraiche.h"
#include "bench/Processus.h"
#include "board/GenerateurHorloge.h"
#include "board/Module1.h"
#include "platform/grille/Grille.h"
#include "tests/fakes/JeuFactice.h"
#include "tests/outils/NiveauPerso.h"
#include "window/TivD.h"

#include <QAction>
#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr std::int16_t cote = 32767;

constexpr double mio = 1024.0 * 1024.0;

double picMio()
{
    return double(processus::pic()) / mio;
}
double residentMio()
{
    return double(processus::resident()) / mio;
}
void remetPic()
{
    processus::repartPic();
}

// A window with the runtime's services stood in for, so nothing waits.
struct Partie : JeuFactice {
    Partie()
    {
        fenetre.Form_Load();
        fenetre.show();
        QApplication::processEvents();
    }

    void geante(std::int16_t mines)
    {
        choisitPerso(module, fenetre, cote, cote, mines);
        fenetre.initt();
    }
};

void compteurs(benchmark::State& state, double avant)
{
    state.counters["avant_Mio"] = avant;
    state.counters["pic_Mio"] = picMio();
    state.counters["apres_Mio"] = residentMio();
}

// Paints the far corner once per iteration and reports time and memory.
void peintAuCoin(benchmark::State& state, Grille& g, double avant)
{
    for (auto _ : state) {
        remetPic();
        g.montreCellule(cote - 1, cote - 1);
        g.viewport()->repaint();
    }
    compteurs(state, avant);
}

void BM_NouvellePartieGeante(benchmark::State& state)
{
    auto partie = std::make_unique<Partie>();
    const double avant = residentMio();
    for (auto _ : state) {
        remetPic();
        partie->geante(3);
    }
    compteurs(state, avant);
    if (partie->fenetre.grille->Rows() != cote)
        state.SkipWithError("the board was not built");
}
BENCHMARK(BM_NouvellePartieGeante)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PeintureAuCoin(benchmark::State& state)
{
    auto partie = std::make_unique<Partie>();
    partie->geante(3);
    QApplication::processEvents();
    Grille& g = *partie->fenetre.grille;
    const double avant = residentMio();
    peintAuCoin(state, g, avant);
    if (!g.viewport()->rect().intersects(g.cellRect(cote - 1, cote - 1)))
        state.SkipWithError("the far corner is not in view");
}
BENCHMARK(BM_PeintureAuCoin)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A real press on the grid, on the cell under the pointer.
void presse(Grille& g, int row, int col, Qt::MouseButton bouton = Qt::LeftButton)
{
    g.montreCellule(row, col);
    QTest::mousePress(g.viewport(), bouton, {}, g.cellRect(row, col).center());
}

// The floor under the fill: as many fresh bytes as it touches for the first
// time (2 a cell of board, 1 of grid text). On a virtual machine the first
// touch of memory the host has not yet given varies from run to run by more
// than the fill itself, so the floor runs just before and just after it.
void BM_MemoireFraiche(benchmark::State& state)
{
    remetPic();
    memoireFraiche(state, std::size_t(cote) * std::size_t(cote) * 3);
    state.counters["pic_Mio"] = picMio();
}

// The board opened by the fill is kept for the painting that follows: a
// fill of the whole board is too long to run twice.
std::unique_ptr<Partie> ouverte;

// One press on a board with one mine, in a corner away from it: the whole
// board opens in a single fill and the game is won. Returns the game.
std::unique_ptr<Partie> remplissageComplet(benchmark::State& state, bool accessible)
{
    auto partie = std::make_unique<Partie>();
    partie->geante(1);
    Grille& g = *partie->fenetre.grille;
    accessibilite::active(accessible, &g);
    // A zero cell: the one mine's only neighbours are at most one cell away.
    const Terrain& t = partie->module.terrain;
    const int row = t(0, 0) == 0 ? 0 : cote - 1;
    const double avant = residentMio();
    for (auto _ : state) {
        remetPic();
        presse(g, row, 0);
    }
    compteurs(state, avant);
    const bool gagne = !partie->boite.appels.empty()
                       && partie->boite.appels.back().prompt == QStringLiteral("TU ES L'ELU !");
    if (!gagne || g.accepteLesPressions() || partie->fenetre.nbdecouvertes != t.cellCount() - 1)
        state.SkipWithError("one press did not open the board and win");
    accessibilite::active(false);
    return partie;
}

void BM_RemplissageComplet(benchmark::State& state)
{
    ouverte = remplissageComplet(state, false);
}

// Last, once the boards before it are gone.
void BM_RemplissageCompletAccessible(benchmark::State& state)
{
    remplissageComplet(state, true);
}

BENCHMARK(BM_MemoireFraiche)
    ->Name("BM_MemoireFraicheAvant")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_RemplissageComplet)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MemoireFraiche)
    ->Name("BM_MemoireFraicheApres")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_PeintureApresRemplissage(benchmark::State& state)
{
    if (!ouverte) {
        state.SkipWithError("runs after BM_RemplissageComplet");
        return;
    }
    Grille& g = *ouverte->fenetre.grille;
    g.montreCellule(0, 0);
    g.viewport()->repaint();
    const double avant = residentMio();
    peintAuCoin(state, g, avant);
    ouverte.reset();
}
BENCHMARK(BM_PeintureApresRemplissage)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RemplissageCompletAccessible)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
