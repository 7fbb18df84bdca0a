// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

// What a screen reader says of the game's numbers, in French: a count of
// one or none takes the singular ("1 mine restante", "0 seconde").
namespace paroles {

QString minesRestantes(double n);
QString secondes(double n);
QString casesDecouvertes(std::int64_t n);
// "nouveau plateau, 9 lignes, 9 colonnes"
QString nouveauPlateau(int lignes, int colonnes);

} // namespace paroles
