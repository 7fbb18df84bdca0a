// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A player who plays well: it uncovers only the cells it can prove safe from
// the counts the grid has shown, proves mines the same way, and guesses at
// random only when nothing is proven. Now and then it puts a flag anywhere
// or takes one off, as players do, so games also pass through flagged
// counts, wrong flags and cells covered again.
//
// Proofs: a count whose proven mines match it makes its other covered
// neighbours safe; a count whose unproven neighbours are exactly the mines
// it lacks makes them all mines; and of two counts whose unproven cells
// nest, the difference of what they lack tells the cells of one not in the
// other.
#include "platform/grille/Grille.h"
#include "window/Cellules.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

class BonJoueur {
public:
    // Whether proven mines get their flag, which is how games are won by
    // flags; without, only uncovering wins.
    enum class Drapeaux { Poses, Jamais };

    struct Coup {
        Qt::MouseButton bouton;
        int row;
        int col;
    };

    BonJoueur(const Grille& grille, std::mt19937_64& hasard, Drapeaux drapeaux)
        : m_grille(grille)
        , m_hasard(hasard)
        , m_drapeaux(drapeaux)
        , m_rows(grille.Rows())
        , m_cols(grille.Cols())
        , m_vu(std::size_t(m_rows) * m_cols, inconnu)
        , m_sait(std::size_t(m_rows) * m_cols, 0)
        , m_montre(std::size_t(m_rows) * m_cols, 0)
    {
    }

    // The next press. Proven mines are flagged first, so that the last proof
    // wins by flags before the last safe cell is uncovered.
    Coup coup()
    {
        if (chance(6))
            return auHasard();
        if (m_drapeaux == Drapeaux::Poses) {
            while (!m_aMarquer.empty()) {
                const int i = m_aMarquer.back();
                if (montre(i) == drapeau) {
                    m_aMarquer.pop_back();
                    continue;
                }
                return {Qt::RightButton, i / m_cols, i % m_cols};
            }
        }
        while (!m_sures.empty()) {
            const int i = m_sures.back();
            const char16_t t = montre(i);
            if (t == drapeau) // a flag put at random: off first
                return {Qt::RightButton, i / m_cols, i % m_cols};
            m_sures.pop_back();
            if (t == 0)
                return {Qt::LeftButton, i / m_cols, i % m_cols};
        }
        if (const int i = devine(); i >= 0) {
            ++m_devinettes;
            return {Qt::LeftButton, i / m_cols, i % m_cols};
        }
        // Every cell is proven, and what is left stands under flags put at
        // random: off with them.
        for (int i = 0; i < int(m_montre.size()); ++i)
            if (montre(i) == drapeau && !(m_sait[i] & mine))
                return {Qt::RightButton, i / m_cols, i % m_cols};
        return {Qt::MiddleButton, 0, 0};
    }

    // Looks at the grid after a press on (row, col): what it uncovered, or
    // what became of the cell pressed.
    void regarde(const Coup& c)
    {
        const int depart = c.row * m_cols + c.col;
        if (c.bouton == Qt::LeftButton) {
            decouvertes(depart);
        } else if (c.bouton == Qt::RightButton) {
            const char16_t t = texte(depart);
            m_montre[depart] = t;
            // A count hidden by a flag and shown again is covered: safe,
            // and to be uncovered again.
            if (t == 0 && sure(depart))
                m_sures.push_back(depart);
        }
        deduit();
    }

    int devinettes() const { return m_devinettes; }

private:
    static constexpr char16_t drapeau = cellules::lettre(cellules::drapeau);
    static constexpr char16_t zero = cellules::lettre(cellules::chiffres[0]);
    static constexpr char16_t huit = cellules::lettre(cellules::chiffres[8]);

    static constexpr std::int8_t inconnu = -1;
    static constexpr std::uint8_t mine = 1, vide = 2, enFile = 4;

    bool chance(int surCent) { return std::uniform_int_distribution<int>(0, 99)(m_hasard) < surCent; }
    int auHasard(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_hasard); }

    char16_t texte(int i) const
    {
        const QString& s = m_grille.TextMatrix(i / m_cols, i % m_cols);
        return s.isEmpty() ? 0 : s.front().unicode();
    }
    char16_t montre(int i) const { return m_montre[i]; }
    bool sure(int i) const { return m_vu[i] != inconnu || (m_sait[i] & vide); }

    // A flag anywhere, a random flag taken off, or the middle button.
    Coup auHasard()
    {
        if (!m_auHasard.empty() && chance(50)) {
            const std::size_t k = std::size_t(auHasard(int(m_auHasard.size())));
            const int i = m_auHasard[k];
            m_auHasard[k] = m_auHasard.back();
            m_auHasard.pop_back();
            if (montre(i) == drapeau)
                return {Qt::RightButton, i / m_cols, i % m_cols};
        }
        if (chance(5))
            return {Qt::MiddleButton, auHasard(m_rows), auHasard(m_cols)};
        const int i = auHasard(int(m_montre.size()));
        if (montre(i) != drapeau)
            m_auHasard.push_back(i);
        return {Qt::RightButton, i / m_cols, i % m_cols};
    }

    // A covered cell neither proven safe nor proven a mine.
    int devine()
    {
        const auto candidate = [&](int i) { return montre(i) == 0 && !sure(i) && !(m_sait[i] & mine); };
        for (int essai = 0; essai < 32; ++essai)
            if (const int i = auHasard(int(m_montre.size())); candidate(i))
                return i;
        std::vector<int> toutes;
        for (int i = 0; i < int(m_montre.size()); ++i)
            if (candidate(i))
                toutes.push_back(i);
        return toutes.empty() ? -1 : toutes[std::size_t(auHasard(int(toutes.size())))];
    }

    template <class F>
    void voisins(int i, F f) const
    {
        const int r = i / m_cols;
        const int c = i % m_cols;
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc)
                if ((dr || dc) && r + dr >= 0 && r + dr < m_rows && c + dc >= 0 && c + dc < m_cols)
                    f((r + dr) * m_cols + c + dc);
    }

    // The cells a left press uncovered: the cell itself, and through the
    // new zeros, the new counts around them.
    void decouvertes(int depart)
    {
        std::vector<int> aVoir{depart};
        while (!aVoir.empty()) {
            const int i = aVoir.back();
            aVoir.pop_back();
            const char16_t t = texte(i);
            if (t < zero || t > huit || montre(i) == t)
                continue;
            m_montre[i] = t;
            m_vu[i] = std::int8_t(t - zero);
            aExaminer(i);
            voisins(i, [&](int v) { aExaminer(v); });
            if (t == zero)
                voisins(i, [&](int v) { aVoir.push_back(v); });
        }
    }

    void aExaminer(int i)
    {
        if (m_vu[i] != inconnu && !(m_sait[i] & enFile)) {
            m_sait[i] |= enFile;
            m_file.push_back(i);
        }
    }

    void prouve(int i, std::uint8_t quoi)
    {
        if (m_sait[i] & (mine | vide) || m_vu[i] != inconnu)
            return;
        m_sait[i] |= quoi;
        (quoi == mine ? m_aMarquer : m_sures).push_back(i);
        voisins(i, [&](int v) { aExaminer(v); });
    }

    // What a count still lacks, and its neighbours not proven either way.
    struct Contrainte {
        int manque = 0;
        int cellules[8];
        int n = 0;
    };
    Contrainte contrainte(int i) const
    {
        Contrainte k;
        k.manque = m_vu[i];
        voisins(i, [&](int v) {
            if (m_sait[v] & mine)
                --k.manque;
            else if (!sure(v))
                k.cellules[k.n++] = v;
        });
        return k;
    }

    void toutes(const Contrainte& k, std::uint8_t quoi)
    {
        for (int j = 0; j < k.n; ++j)
            prouve(k.cellules[j], quoi);
    }

    // The counts in the file, until nothing more can be proven.
    void deduit()
    {
        while (!m_file.empty()) {
            const int i = m_file.back();
            m_file.pop_back();
            m_sait[i] &= std::uint8_t(~enFile);
            const Contrainte k = contrainte(i);
            if (k.n == 0)
                continue;
            if (k.manque == 0) {
                toutes(k, vide);
                continue;
            }
            if (k.manque == k.n) {
                toutes(k, mine);
                continue;
            }
            emboitees(i, k);
        }
    }

    // Against every count two cells around: when one's unproven cells lie
    // within the other's, the cells of the larger outside the smaller hold
    // exactly the difference of what they lack.
    void emboitees(int i, const Contrainte& k)
    {
        const int r = i / m_cols;
        const int c = i % m_cols;
        for (int dr = -2; dr <= 2; ++dr)
            for (int dc = -2; dc <= 2; ++dc) {
                const int rr = r + dr;
                const int cc = c + dc;
                if ((!dr && !dc) || rr < 0 || rr >= m_rows || cc < 0 || cc >= m_cols)
                    continue;
                const int j = rr * m_cols + cc;
                if (m_vu[j] == inconnu)
                    continue;
                const Contrainte l = contrainte(j);
                if (l.n == 0 || l.n == k.n)
                    continue;
                const Contrainte& petite = l.n < k.n ? l : k;
                const Contrainte& grande = l.n < k.n ? k : l;
                if (!std::includes(grande.cellules, grande.cellules + grande.n, petite.cellules,
                                   petite.cellules + petite.n))
                    continue;
                Contrainte reste;
                reste.manque = grande.manque - petite.manque;
                std::set_difference(grande.cellules, grande.cellules + grande.n, petite.cellules,
                                    petite.cellules + petite.n, reste.cellules);
                reste.n = grande.n - petite.n;
                if (reste.manque == 0)
                    toutes(reste, vide);
                else if (reste.manque == reste.n)
                    toutes(reste, mine);
                else
                    continue;
                // What this count lacks has changed: look at it again.
                aExaminer(i);
                return;
            }
    }

    const Grille& m_grille;
    std::mt19937_64& m_hasard;
    Drapeaux m_drapeaux;
    int m_rows;
    int m_cols;
    std::vector<std::int8_t> m_vu;    // the count once seen, or inconnu
    std::vector<std::uint8_t> m_sait; // proven mine or safe, waiting in the file
    std::vector<char16_t> m_montre;   // what the grid showed when last looked at
    std::vector<int> m_file;          // counts to examine
    std::vector<int> m_sures;         // proven safe, to uncover
    std::vector<int> m_aMarquer;      // proven mines, to flag
    std::vector<int> m_auHasard;      // flags put at random
    int m_devinettes = 0;
};
