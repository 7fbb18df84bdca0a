// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Uncovering on large boards, in the window: a fill that opens a whole board
// without mines, the end-of-game marks over a whole board, and a single
// press on a count. The window is shown (offscreen), so the cells in view
// are repainted as in a game. The "Accessible" cases run with Qt's
// accessibility on and every change event read as a screen reader's bridge
// would, so what the grid tells its listeners is paid for; offscreen there
// is no bridge otherwise. The board's cells are all in memory before the
// fill, as on a board whose mines were placed all over it, so
// "supplement_octets_par_case" is the fill's peak resident growth per cell
// beyond the grid's own byte a cell that it writes.
#include "bench/Accessibilite.h"
#include "bench/MemoireFraiche.h"
#include "bench/Processus.h"
#include "board/GenerateurHorloge.h"
#include "board/Module1.h"
#include "design/Plateau.h"
#include "platform/ecran/Twips.h"
#include "platform/grille/Grille.h"
#include "tests/fakes/JeuFactice.h"
#include "tests/outils/NiveauPerso.h"
#include "window/TivD.h"

#include <QAction>
#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

namespace {

// A window with the runtime's services stood in for, so nothing waits.
struct Partie : JeuFactice {

    // A board of cote x cote cells, with one mine at its centre or none.
    Partie(int cote, bool mineAuCentre)
    {
        choisitPerso(module, fenetre, cote, cote, -1); // the mine below is ours
        fenetre.Form_Load();
        fenetre.show();
        fenetre.grille->setFocus();
        QApplication::processEvents();
        if (mineAuCentre) {
            const int m = cote / 2;
            module.terrain(m, m) = Terrain::mine;
            for (int r = m - 1; r <= m + 1; ++r)
                for (int c = m - 1; c <= m + 1; ++c)
                    if (r != m || c != m)
                        module.terrain(r, c) = 1;
            module.totalmines = 1;
        } else {
            module.totalmines = 0;
        }
        // In memory, as after placing mines all over the board: cells
        // without mines written again as they are.
        volatile std::int16_t* cellules = module.terrain.data();
        const std::int64_t n = module.terrain.cellCount();
        for (std::int64_t i = 0; i < n; i += 1024)
            cellules[i] = cellules[i];
    }

    // Every cell covered again, without building a new board.
    void recouvre()
    {
        fenetre.grille->Clear();
        fenetre.grille->setAccepteLesPressions(true);
        // Set by hand: a new game would build the whole board again.
        fenetre.nbdecouvertes = 0;
        QApplication::processEvents();
    }
};

// One window at a time, kept across the repetitions of a benchmark; it
// must go before the application does, which calls its post routines
// first thing.
std::unique_ptr<Partie> enCours;
std::pair<int, bool> cleEnCours;

Partie& partie(int cote, bool mineAuCentre)
{
    static const bool finPrevue = (qAddPostRoutine([] { enCours.reset(); }), true);
    Q_UNUSED(finPrevue);
    if (!enCours || cleEnCours != std::pair(cote, mineAuCentre)) {
        enCours.reset();
        enCours = std::make_unique<Partie>(cote, mineAuCentre);
        cleEnCours = {cote, mineAuCentre};
    }
    return *enCours;
}

void remplissageComplet(benchmark::State& state, bool accessible)
{
    const int cote = int(state.range(0));
    Partie& p = partie(cote, false);
    accessibilite::active(accessible, p.fenetre.grille);
    const double cases = double(cote) * cote;
    double pic = 0;
    for (auto _ : state) {
        state.PauseTiming();
        p.recouvre();
        const std::int64_t avant = processus::resident();
        processus::repartPic();
        state.ResumeTiming();
        p.fenetre.decouverte(0, 0);
        state.PauseTiming();
        pic = std::max(pic, double(processus::pic() - avant));
        // Events the fill left queued are part of what it costs.
        state.ResumeTiming();
        QApplication::processEvents();
    }
    if (p.fenetre.nbdecouvertes != std::int64_t(cote) * cote)
        state.SkipWithError("the fill did not open the whole board");
    state.counters["cases"] = cases;
    state.counters["supplement_octets_par_case"] = pic / cases - 1;
    accessibilite::active(false);
}

// The floor under the whole-board fill, in the same run: the grid's byte a
// cell, fresh from the system and written once.
void BM_MemoireFraiche(benchmark::State& state)
{
    const std::size_t cases = std::size_t(state.range(0)) * std::size_t(state.range(0));
    memoireFraiche(state, cases);
    state.counters["cases"] = double(cases);
}
BENCHMARK(BM_MemoireFraiche)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RemplissageComplet(benchmark::State& state)
{
    remplissageComplet(state, false);
}
BENCHMARK(BM_RemplissageComplet)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

void BM_RemplissageCompletAccessible(benchmark::State& state)
{
    remplissageComplet(state, true);
}
BENCHMARK(BM_RemplissageCompletAccessible)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// The end-of-game marks: over a whole board uncovered by one press (a win),
// or over a board still covered (a loss at the first press).
void affichgrille(benchmark::State& state, bool accessible)
{
    const int cote = int(state.range(0));
    const bool couvert = state.range(1) != 0;
    Partie& p = partie(cote, true);
    accessibilite::active(accessible, p.fenetre.grille);
    for (auto _ : state) {
        state.PauseTiming();
        p.recouvre();
        if (!couvert)
            p.fenetre.decouverte(0, 0);
        QApplication::processEvents();
        state.ResumeTiming();
        p.fenetre.affichgrille();
        QApplication::processEvents();
    }
    state.counters["cases"] = double(cote) * cote;
    accessibilite::active(false);
}

void BM_affichgrille(benchmark::State& state)
{
    affichgrille(state, false);
}
BENCHMARK(BM_affichgrille)
    ->ArgNames({"cote", "couvert"})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

void BM_affichgrilleAccessible(benchmark::State& state)
{
    affichgrille(state, true);
}
BENCHMARK(BM_affichgrilleAccessible)
    ->ArgNames({"cote", "couvert"})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

void pressionSurUnCompte(benchmark::State& state, bool accessible)
{
    const int cote = int(state.range(0));
    Partie& p = partie(cote, true);
    accessibilite::active(accessible, p.fenetre.grille);
    p.recouvre();
    Grille& g = *p.fenetre.grille;
    const int m = cote / 2;
    const float x = float((m + 1) * plateau::coteCase + plateau::coteCase / 2);
    const float y = float(m * plateau::coteCase + plateau::coteCase / 2);
    for (auto _ : state) {
        p.fenetre.grille_MouseDown(boutonGauche, 0, x, y);
        state.PauseTiming();
        // What the press queued for its listeners runs before the next one,
        // untimed: a turn of the event loop costs a few microseconds of
        // system calls here, several times the press itself. The grid's
        // accessible events are sent during the press, so they are timed.
        QApplication::processEvents();
        // Covered again for the next press.
        g.setRow(m);
        g.setCol(m + 1);
        g.setText(QString());
        // Set by hand: a new game would build the whole board again.
        p.fenetre.nbdecouvertes = 0;
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (!p.boite.appels.empty())
        state.SkipWithError("the press ended the game");
    state.counters["cases"] = double(cote) * cote;
    accessibilite::active(false);
}

void BM_PressionSurUnCompte(benchmark::State& state)
{
    pressionSurUnCompte(state, false);
}
BENCHMARK(BM_PressionSurUnCompte)->Arg(10000)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PressionSurUnCompteAccessible(benchmark::State& state)
{
    pressionSurUnCompte(state, true);
}
BENCHMARK(BM_PressionSurUnCompteAccessible)->Arg(10000)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
