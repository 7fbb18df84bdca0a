// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/PlageCellules.h"
#include "board/AffichageCellules.h"
#include "board/Terrain.h"

#include <cstdint>
#include <functional>

// The marks a game ends with: every mine still covered shows as a hidden
// mine, every flag on a cell without a mine as a wrong flag, and every
// other cell keeps what it shows. One pass over the board, row by row, that skips quickly over the
// long stretches of uncovered counts that an ended game mostly holds.
class MarquesFin {
public:
    struct Bilan {
        std::int64_t changees = 0;
        // The cells that changed.
        PlageCellules zone;
    };
    // Called now and then on a huge board, so the window can breathe.
    using Respiration = std::function<void()>;
    static constexpr std::int64_t casesEntreRespirations = std::int64_t(1) << 22;

    static Bilan pose(const Terrain& terrain, AffichageCellules affichage, const Respiration& respire = {});
};
