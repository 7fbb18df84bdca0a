// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/grille/Axe.h"

#include "base/RefusAllocation.h"

#include <algorithm>

// Keeps entry sizes and their running sums. Changing a size or the count only clears m_aJour, and
// the next debut or indexAuTwips rebuilds the sums.
void Axe::redimensionne(int n)
{
    m_tailles.resize(std::size_t(std::max(n, 0)), m_parDefaut);
    m_nombre = int(m_tailles.size());
    m_aJour = false;
}

void Axe::reserve(int n)
{
    const std::size_t entrees = std::size_t(std::max(n, 0));
    // Both vectors are counted before either grows; the sums need one more entry, for the end.
    RefusAllocation::verifie(entrees * sizeof(std::int32_t) + (entrees + 1) * sizeof(std::int64_t));
    m_tailles.reserve(entrees);
    m_debuts.reserve(entrees + 1);
}

void Axe::fixeTaille(int i, int twips)
{
    // No negative size, so the starts never decrease, as the binary search requires.
    m_tailles[std::size_t(i)] = std::max(twips, 0);
    m_aJour = false;
}

void Axe::calculeDebuts() const
{
    m_debuts.resize(m_tailles.size() + 1);
    std::int64_t somme = 0;
    for (std::size_t i = 0; i < m_tailles.size(); ++i) {
        m_debuts[i] = somme;
        somme += m_tailles[i];
    }
    m_debuts[m_tailles.size()] = somme;
    m_aJour = true;
}

std::int64_t Axe::debut(int i) const
{
    if (!m_aJour)
        calculeDebuts();
    return m_debuts[std::size_t(i)];
}

std::optional<int> Axe::indexAuTwips(std::int64_t t) const
{
    if (!m_aJour)
        calculeDebuts();
    if (t < 0 || t >= m_debuts.back())
        return std::nullopt;
    // The last start at or before t; zero-sized entries are skipped over.
    const auto it = std::upper_bound(m_debuts.begin(), m_debuts.end(), t);
    // Sizes 250, 0, 250 start at 0, 250, 250 and end at 500: t = 250 finds 500 at index 3, giving
    // entry 2.
    return int(it - m_debuts.begin()) - 1;
}
