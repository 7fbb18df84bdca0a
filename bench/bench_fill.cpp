// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Uncovering on large boards: a fill that opens a whole board without mines,
// and a single press on a count. The window is shown (offscreen), so the
// cells in view are repainted as in a game. "pile_octets_par_case" is the
// fill's deepest stack over the cells of the board: its extra memory.
#include "JeuFactice.h"
#include "GenerateurHorloge.h"
#include "Grille.h"
#include "Module1.h"
#include "TivD.h"

#include <QAction>
#include <QApplication>

#include <benchmark/benchmark.h>

#include <utility>
#include <memory>

namespace {

// A window with the runtime's services stood in for, so nothing waits.
struct Partie : JeuFactice {

    // A board of cote x cote cells, with one mine at its centre or none.
    Partie(int cote, bool mineAuCentre)
    {
        module.persolignes = std::int16_t(cote);
        module.persocolonnes = std::int16_t(cote);
        module.persomines = -1; // none placed: the mine below is ours
        fenetre.easy->setChecked(false);
        fenetre.perso->setChecked(true);
        fenetre.Form_Load();
        fenetre.show();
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
    }

    // Every cell covered again, without building a new board.
    void recouvre()
    {
        fenetre.grille->Clear();
        fenetre.nbdecouvertes = 0;
        QApplication::processEvents();
    }
};

// One window at a time, kept across the repetitions of a benchmark; it
// must go before the application does.
std::unique_ptr<Partie> enCours;
std::pair<int, bool> cleEnCours;

Partie& partie(int cote, bool mineAuCentre)
{
    if (!enCours || cleEnCours != std::pair(cote, mineAuCentre)) {
        enCours.reset();
        enCours = std::make_unique<Partie>(cote, mineAuCentre);
        cleEnCours = {cote, mineAuCentre};
    }
    return *enCours;
}

void BM_RemplissageComplet(benchmark::State& state)
{
    const int cote = int(state.range(0));
    Partie& p = partie(cote, false);
    const double cases = double(cote) * cote;
    for (auto _ : state) {
        state.PauseTiming();
        p.recouvre();
        state.ResumeTiming();
        p.fenetre.decouverte(0, 0);
    }
    if (p.fenetre.nbdecouvertes != std::int64_t(cote) * cote)
        state.SkipWithError("the fill did not open the whole board");
    state.counters["cases"] = cases;
}
BENCHMARK(BM_RemplissageComplet)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

void BM_PressionSurUnCompte(benchmark::State& state)
{
    const int cote = int(state.range(0));
    Partie& p = partie(cote, true);
    Grille& g = *p.fenetre.grille;
    const int m = cote / 2;
    const float x = float(m + 1) * 250 + 125;
    const float y = float(m) * 250 + 125;
    for (auto _ : state) {
        p.fenetre.grille_MouseDown(1, 0, x, y);
        state.PauseTiming();
        // Covered again for the next press.
        g.setRow(m);
        g.setCol(m + 1);
        g.setText(QString());
        p.fenetre.nbdecouvertes = 0;
        state.ResumeTiming();
    }
    if (!p.boite.appels.empty())
        state.SkipWithError("the press ended the game");
    state.counters["cases"] = double(cote) * cote;
}
BENCHMARK(BM_PressionSurUnCompte)->Arg(10000)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    enCours.reset();
    return 0;
}
