// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/PagesPretes.h"
#include "base/Zeros.h"

#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

// The texts of a grid's cells, about one byte a cell: each cell holds the
// code of its text in a small table of the distinct texts written so far.
// A game writes a dozen texts; any other text still works, kept aside once
// the table is full.
class TexteCellules {
public:
    // What a cell costs in memory: the code of its text.
    static constexpr std::int64_t octetsParCase = sizeof(std::uint8_t);

    TexteCellules();

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }

    // Keeps the texts of the cells that stay; new cells are "".
    void redimensionne(int rows, int cols);

    // Empty cells of another size, made ahead: making them is the one step
    // of a new size that can fail (std::bad_alloc), and it changes nothing.
    struct Vides {
        int rows = 0;
        int cols = 0;
        Zeros<std::uint8_t> codes;
    };
    static Vides vides(int rows, int cols);
    // Takes cells made ahead: the new size, every cell "". Cannot fail.
    void adopte(Vides cellules);
    // Waits until the pages of fresh storage are ready.
    void attendsPagesPretes() { m_pretes.attends(); }
    // Every cell becomes "".
    void efface();

    const QString& texte(int row, int col) const
    {
        const std::uint8_t c = m_codes[index(row, col)];
        return c == codeAutre ? autre(row, col) : m_table[c];
    }

    // For whole-board passes that write cells in bulk: every cell's code,
    // row by row, and the code of a text (given one once and for all; the
    // table never forgets a text). A pass may write any code a text was
    // given, and the reserved one below, only over cells whose code is not
    // codeAutre.
    std::uint8_t* codes()
    {
        m_ecrites = true;
        return m_codes.get();
    }
    const std::uint8_t* codes() const { return m_codes.get(); }
    std::uint8_t code(const QString& texte);
    // Never a text's: a pass may mark cells with it for a while; they show
    // nothing meanwhile.
    static constexpr std::uint8_t codeReserve = 254;
    // From this many cells on, fresh storage has its pages made ready in
    // the background (PagesPretes).
    static constexpr std::size_t prepareDes = std::size_t(64) << 20;
    static constexpr std::uint8_t codeAutre = 255;
    // "" is always code 0, and no other text is.
    bool estVide(int row, int col) const { return m_codes[index(row, col)] == 0; }
    void ecrit(int row, int col, const QString& texte)
    {
        // The texts a game writes are "" and single characters: their code
        // comes from a small array, without hashing the text.
        const std::size_t i = index(row, col);
        const std::uint8_t code = texte.isEmpty() ? 0
                                  : texte.size() == 1 && texte.front().unicode() < 128
                                      ? m_parCaractere[texte.front().unicode()]
                                      : codeAutre;
        m_ecrites = true;
        if (code != codeAutre && m_codes[i] != codeAutre)
            m_codes[i] = code;
        else
            ecritAutre(i, texte);
    }

private:
    void ecritAutre(std::size_t i, const QString& texte);
    // Fresh storage for the cells, replacing the old once its pages are no
    // longer being readied.
    void remplace(Zeros<std::uint8_t> codes, std::size_t octets);

    std::size_t index(int row, int col) const
    {
        return std::size_t(row) * std::size_t(m_cols) + std::size_t(col);
    }
    const QString& autre(int row, int col) const;

    using Codes = Zeros<std::uint8_t>;

    int m_rows = 0;
    int m_cols = 0;
    Codes m_codes;
    // Whether any cell may hold something other than "" since the storage
    // was last all "".
    bool m_ecrites = false;
    // code -> text; code 0 is "", the reserved code shows as "" too.
    std::array<QString, 256> m_table;
    std::size_t m_nbTextes = 1;
    QHash<QString, std::uint8_t> m_index;              // text -> code
    std::uint8_t m_parCaractere[128];                  // one-character text -> code, once in the table
    std::unordered_map<std::size_t, QString> m_autres; // cells past the table
    // After m_codes: gone first, so its thread never outlives the storage.
    PagesPretes m_pretes;
};
