#pragma once

#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

// The texts of a grid's cells, about one byte a cell: each cell holds the
// code of its text in a small table of the distinct texts written so far.
// A game writes a dozen texts; any other text still works, kept aside once
// the table is full.
class TexteCellules {
public:
    TexteCellules();

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }

    // Keeps the texts of the cells that stay; new cells are "".
    void redimensionne(int rows, int cols);
    // Every cell becomes "".
    void efface();

    const QString& texte(int row, int col) const
    {
        const std::uint8_t c = m_codes[index(row, col)];
        return c == codeAutre ? autre(row, col) : m_table[c];
    }
    void ecrit(int row, int col, const QString& texte);

private:
    static constexpr std::uint8_t codeAutre = 255;

    std::size_t index(int row, int col) const
    {
        return std::size_t(row) * std::size_t(m_cols) + std::size_t(col);
    }
    const QString& autre(int row, int col) const;

    // How the codes were obtained, so they go back the same way.
    struct Liberation {
        std::size_t octetsNoyau; // 0: from calloc
        void operator()(std::uint8_t* p) const;
    };
    using Codes = std::unique_ptr<std::uint8_t[], Liberation>;
    static Codes alloue(std::size_t n);

    int m_rows = 0;
    int m_cols = 0;
    Codes m_codes;
    std::vector<QString> m_table;          // code -> text; code 0 is ""
    QHash<QString, std::uint8_t> m_index;  // text -> code
    std::unordered_map<std::size_t, QString> m_autres; // cells past the table
};
