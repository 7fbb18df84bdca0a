// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole new game in the window (board, grid and window sizes), and
// painting a screenful of the grid, offscreen.
#include "bench/Processus.h"
#include "board/GenerateurHorloge.h"
#include "board/Module1.h"
#include "design/Plateau.h"
#include "platform/grille/Grille.h"
#include "tests/fakes/Fakes.h"
#include "tests/outils/NiveauPerso.h"
#include "window/TivD.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The window of tests/fakes/JeuFactice.h but for the memory left, which
// this window asks the machine as the game does before each new game: a
// new game's time is measured with what the game pays for.
struct Fenetre {
    GenerateurHorloge generateur{42};
    Module1 module{generateur};
    BoiteFactice boite;
    ModalFactice modal;
    FinFactice fin;
    MinuterieFactice minuterie;
    TivD tivd{module, {boite, modal, fin, minuterie}};

    void niveauPerso(int rows, int cols, int mines) { choisitPerso(module, tivd, rows, cols, mines); }
    void niveauFacile()
    {
        tivd.perso->setChecked(false);
        tivd.easy->setChecked(true);
    }
};

// A new game on a custom board; a game's mine count stops at 32767.
void BM_initt(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const int cols = int(state.range(1));
    const int mines = int(state.range(2));
    Fenetre f;
    f.tivd.initt(); // the easy board, as at start-up
    QCoreApplication::processEvents();

    const std::int64_t avant = processus::resident();
    processus::repartPic();
    f.niveauPerso(rows, cols, mines);
    for (auto _ : state) {
        f.tivd.initt();
        // The grid's scroll range is worked out once the handler is done.
        QCoreApplication::processEvents();
    }
    const double cellules = double(rows) * cols;
    state.counters["cells"] = cellules;
    state.counters["rss_bytes_per_cell"] = double(processus::resident() - avant) / cellules;
    state.counters["peak_bytes_per_cell"] = double(processus::pic() - avant) / cellules;

    // The worst case: a game that ends with text in every cell makes all of
    // the grid's storage resident. One write per page does the same.
    Grille& g = *f.tivd.grille;
    const std::int64_t pas = 4096;
    for (std::int64_t i = 0; i < std::int64_t(rows) * cols; i += pas) {
        g.setRow(int(i / cols));
        g.setCol(int(i % cols));
        g.setText(QStringLiteral("8"));
    }
    state.counters["full_rss_bytes_per_cell"] = double(processus::resident() - avant) / cellules;
}

BENCHMARK(BM_initt)
    ->ArgNames({"rows", "cols", "mines"})
    ->Args({9, 9, 10})
    ->Args({1000, 1000, 32767})
    ->Args({10000, 10000, 32767})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A grid sized as a new game sizes it, its view 1920 x 1080 pixels and
// scrolled to the middle of the board.
std::unique_ptr<Grille> grilleEcran(int n)
{
    auto g = std::make_unique<Grille>();
    g->setRows(n);
    g->setCols(n);
    g->Clear();
    plateau::dimensionnePourPartie(*g);
    // The view itself 1920 x 1080, scroll bars beside it.
    const QSize barres(g->verticalScrollBar()->sizeHint().width(),
                       g->horizontalScrollBar()->sizeHint().height());
    g->setPlaceMax(QSize(1920, 1080) + barres);
    QCoreApplication::processEvents();
    g->horizontalScrollBar()->setValue(g->horizontalScrollBar()->maximum() / 2);
    g->verticalScrollBar()->setValue(g->verticalScrollBar()->maximum() / 2);
    return g;
}

// Every text a game shows, spread over the cells in view.
void remplitVue(Grille& g)
{
    static const QString textes[] = {"", "$", "0", "1", "2", "3", "4", "5", "6", "7", "8", "@", "#", "X"};
    const QRect vue = g.viewport()->rect();
    const auto haut = g.cellAt(vue.topLeft());
    const auto bas = g.cellAt(vue.bottomRight());
    for (int r = haut->row; r <= bas->row; ++r) {
        for (int c = haut->col; c <= bas->col; ++c) {
            g.setRow(r);
            g.setCol(c);
            g.setText(textes[(r * 7 + c * 3) % std::size(textes)]);
        }
    }
}

void BM_dessin(benchmark::State& state)
{
    const int n = int(state.range(0));
    const bool textes = state.range(1) != 0;
    auto g = grilleEcran(n);
    if (textes)
        remplitVue(*g);
    QImage image(g->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        g->viewport()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["view_w"] = g->viewport()->width();
    state.counters["view_h"] = g->viewport()->height();
    const auto haut = g->cellAt({0, 0});
    state.counters["first_row"] = haut ? haut->row : -1;
}

BENCHMARK(BM_dessin)
    ->ArgNames({"n", "texts"})
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({1000, 1})
    ->Args({10000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
