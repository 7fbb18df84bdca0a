// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Zeros.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// The board of one game: a rows x cols array of 16-bit cells, -1 for a mine,
// 0 to 8 for the number of mined neighbours. Cell (0, 0) is the top-left one.
// The size lives only here: readers ask for the highest row and column index.
class Terrain {
public:
    static constexpr std::int16_t mine = -1;
    static constexpr int tailleMax = 32767;
    // What a cell costs the board in memory.
    static constexpr std::int64_t octetsParCase = sizeof(std::int16_t);

    Terrain() = default;

    // A fresh board of the given size with every cell at 0. Throws
    // std::invalid_argument for a size outside 1..32767 and std::bad_alloc
    // when the machine cannot hold it.
    Terrain(int rows, int cols);

    // Highest row and column index; -1 for the empty board of start-up.
    int UBound1() const { return m_rows - 1; }
    int UBound2() const { return m_cols - 1; }

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    std::int64_t cellCount() const { return std::int64_t(m_rows) * m_cols; }

    bool contient(int row, int col) const { return row >= 0 && row < m_rows && col >= 0 && col < m_cols; }

    std::int16_t operator()(int row, int col) const { return m_cells[index(row, col)]; }
    std::int16_t& operator()(int row, int col) { return m_cells[index(row, col)]; }

    // Row-major access for whole-board passes.
    std::int16_t* data() { return m_cells.get(); }
    const std::int16_t* data() const { return m_cells.get(); }

private:
    std::size_t index(int row, int col) const
    {
        return std::size_t(row) * std::size_t(m_cols) + std::size_t(col);
    }

    int m_rows = 0;
    int m_cols = 0;
    Zeros<std::int16_t> m_cells;
};
