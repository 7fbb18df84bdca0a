// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Paroles.h"

#include "platform/services/Conversions.h"

#include <cmath>

namespace {

QString compte(double n, const char* singulier, const char* pluriel)
{
    return conversions::nombreEnTexte(n) + u' '
           + QString::fromUtf8(std::abs(n) < 2 ? singulier : pluriel);
}

} // namespace

QString paroles::minesRestantes(double n)
{
    return compte(n, "mine restante", "mines restantes");
}

QString paroles::secondes(double n)
{
    return compte(n, "seconde", "secondes");
}

QString paroles::nouveauPlateau(int lignes, int colonnes)
{
    return QStringLiteral("nouveau plateau, ") + compte(lignes, "ligne", "lignes")
           + QStringLiteral(", ") + compte(colonnes, "colonne", "colonnes");
}

QString paroles::casesDecouvertes(std::int64_t n)
{
    return compte(double(n), "case découverte", "cases découvertes");
}
