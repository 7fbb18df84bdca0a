// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Paroles.h"

#include "platform/services/Conversions.h"
#include "window/Cellules.h"

#include <QStringList>

#include <cmath>

namespace {

// Puts a number before its noun. The sign is ignored and the plural starts at 2, as French has it:
// -1 gives "mine restante", -2 "mines restantes".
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

QString paroles::nouveauPlateau(int lignes, int colonnes, int mines)
{
    return QStringLiteral("nouveau plateau, %1 sur %2, ").arg(lignes).arg(colonnes)
           + compte(mines, "mine", "mines");
}

QString paroles::casesDecouvertes(std::int64_t n, int premiere, int derniere)
{
    // The rows come in counted from 0: 1 and 4 are said as "lignes 2 à 5".
    const QString lignes = premiere == derniere
                               ? QStringLiteral("sur la ligne %1").arg(premiere + 1)
                               : QStringLiteral("lignes %1 à %2").arg(premiere + 1).arg(derniere + 1);
    return compte(double(n), "case découverte", "cases découvertes") + QStringLiteral(", ") + lignes;
}

namespace {

// A cell in as few words as its meaning allows: a count is its digit.
QString motCourt(QStringView texte, bool gagnee)
{
    if (cellules::chiffre(texte))
        return texte.toString();
    return cellules::mots(texte, gagnee);
}

// Grouped only where it says less: "0, 0" is shorter than "2 fois 0".
QString groupe(QStringView texte, qsizetype n, bool gagnee)
{
    // Two equal counts are said one by one, but two covered cells become "2 couvertes" and two
    // mines "2 fois mine".
    if (n == 1 || (n == 2 && cellules::chiffre(texte)))
        return QStringList(n, motCourt(texte, gagnee)).join(QStringLiteral(", "));
    if (texte == cellules::couverte)
        return QStringLiteral("%1 couvertes").arg(n);
    if (texte == cellules::drapeau)
        return QStringLiteral("%1 drapeaux").arg(n);
    return QStringLiteral("%1 fois %2").arg(n).arg(motCourt(texte, gagnee));
}

} // namespace

QString paroles::partieGagnee(const QString& derniere)
{
    return QStringLiteral("Partie gagnée, ") + derniere;
}

QString paroles::suite(std::span<const QStringView> textes, bool gagnee)
{
    // Bounds how long the speech can get: a long row of alternating texts would make a group of
    // every cell.
    constexpr int groupesMax = 100;
    QStringList dits;
    std::size_t i = 0;
    while (i < textes.size() && dits.size() < groupesMax) {
        // From i, j runs to the first different text, so 0, 0, 0, 1 gives "3 fois 0", then "1".
        // Starting at i + 1 makes each group hold a cell and the loop advance.
        std::size_t j = i + 1;
        while (j < textes.size() && textes[j] == textes[i])
            ++j;
        dits << groupe(textes[i], qsizetype(j - i), gagnee);
        i = j;
    }
    // What is left is counted in cells, not groups.
    if (i < textes.size())
        dits << QStringLiteral("et %1 cases de plus").arg(textes.size() - i);
    return dits.join(QStringLiteral(", "));
}

QString paroles::voisins(const Voisins& v, bool gagnee)
{
    const QString bord = QStringLiteral("bord");
    const auto cote = [&](std::span<const QStringView> cases) {
        // An empty span is a missing row; suite would return an empty string for it and the side
        // would go unsaid.
        return cases.empty() ? bord : suite(cases, gagnee);
    };
    const auto une = [&](const std::optional<QStringView>& c) {
        return c ? motCourt(*c, gagnee) : bord;
    };
    // All four texts go in with one arg call, which replaces the markers in a single pass, so a
    // "%" inside a cell's text is never taken for a marker.
    return QStringLiteral("haut %1. gauche %2. droite %3. bas %4")
        .arg(cote(v.haut), une(v.gauche), une(v.droite), cote(v.bas));
}
