// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Paroles.h"

#include "platform/services/Conversions.h"
#include "window/Cellules.h"

#include <QStringList>

#include <cmath>
#include <vector>

namespace {

// Builds the French phrases spoken about the game: counts, places, regions, the end of a game and
// the cells around one. Small helpers settle number and grouping, and the public functions join
// their pieces. A row of cells goes through suite, which cuts it into runs of equal texts and has
// groupe word each; voisins adds the edges of the board through rangee. Rows and columns come in
// from 0 and are said from 1.
QString compte(double n, const char* singulier, const char* pluriel)
{
    // The singular holds for sizes below 2, as in French: 0, 1 and -1 take it, -2 takes the
    // plural.
    return conversions::nombreEnTexte(n) + u' ' + QString::fromUtf8(std::abs(n) < 2 ? singulier : pluriel);
}

// "lignes 2 à 5", or "ligne 4" for one, from 0.
QString etendue(int premiere, int derniere, const char* une, const char* plusieurs)
{
    if (premiere == derniere)
        return QStringLiteral("%1 %2").arg(QLatin1StringView(une)).arg(premiere + 1);
    return QStringLiteral("%1 %2 à %3").arg(QLatin1StringView(plusieurs)).arg(premiere + 1).arg(derniere + 1);
}

// Grouped only where it says less: "0, 0" is shorter than "2 fois 0".
QString groupe(QStringView texte, qsizetype n, bool gagnee)
{
    // Two flags become "2 drapeaux" and two mines "2 fois mine", but two zeros stay "0, 0".
    if (n == 1 || (n == 2 && cellules::chiffre(texte)))
        return QStringList(n, cellules::mots(texte, gagnee)).join(QStringLiteral(", "));
    if (texte == cellules::couverte)
        return QStringLiteral("%1 couvertes").arg(n);
    if (texte == cellules::drapeau)
        return QStringLiteral("%1 drapeaux").arg(n);
    return QStringLiteral("%1 fois %2").arg(n).arg(cellules::mots(texte, gagnee));
}

const QString bord = QStringLiteral("bord");

// A row of three beside the cell, its cells past the edge said "bord".
QString rangee(const paroles::Voisins::Rangee& cases, bool gagnee)
{
    QStringList dits;
    std::vector<QStringView> presentes;
    // Says the cells gathered so far before an edge is named, which keeps them in order: an edge
    // then two covered cells give "bord, 2 couvertes". With nothing gathered it adds nothing, or
    // an empty item would leave a stray comma.
    const auto vide = [&] {
        if (!presentes.empty())
            dits << paroles::suite(presentes, gagnee);
        presentes.clear();
    };
    bool aucune = true;
    for (const std::optional<QStringView>& c : cases) {
        if (c) {
            presentes.push_back(*c);
            aucune = false;
        } else {
            vide();
            dits << bord;
        }
    }
    // Cells after the last edge are still waiting here.
    vide();
    // A row wholly off the board is "bord" once, not three times.
    return aucune ? bord : dits.join(QStringLiteral(", "));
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

QString paroles::lieu(int row, int col, bool ligne, bool colonne)
{
    QStringList dits;
    if (ligne)
        dits << QStringLiteral("ligne %1").arg(row + 1);
    if (colonne)
        dits << QStringLiteral("colonne %1").arg(col + 1);
    // Empty when neither is asked for; Description::nom relies on that to leave out the comma.
    return dits.join(QStringLiteral(", "));
}

QString paroles::region(std::int64_t n, const PlageCellules& zone)
{
    // 22 cells over rows 0 to 3 and columns 0 to 5 give "22 découvertes, lignes 1 à 4, colonnes 1
    // à 6".
    return compte(double(n), "découverte", "découvertes") + QStringLiteral(", ")
           + etendue(zone.ligne0, zone.ligne1, "ligne", "lignes") + QStringLiteral(", ")
           + etendue(zone.colonne0, zone.colonne1, "colonne", "colonnes");
}

QString paroles::nouveauPlateau(int lignes, int colonnes, int mines)
{
    return QStringLiteral("nouveau plateau, %1 sur %2, ").arg(lignes).arg(colonnes)
           + compte(mines, "mine", "mines");
}

QString paroles::partieTerminee()
{
    return QStringLiteral("partie terminée");
}

QString paroles::dejaDecouverte()
{
    return QStringLiteral("déjà découverte");
}

QString paroles::drapeauARetirer()
{
    return QStringLiteral("à retirer d'abord");
}

QString paroles::partieGagnee(const QString& fait, bool region, int row, int col)
{
    // After a region's own rows and columns, the place the press was made
    // is told apart from them.
    return QStringLiteral("Partie gagnée, ") + fait
           + (region ? QStringLiteral(", depuis ") : QStringLiteral(", ")) + lieu(row, col);
}

QString paroles::partiePerdue(int row, int col)
{
    return QStringLiteral("Partie perdue, mine, ") + lieu(row, col);
}

QString paroles::suite(std::span<const QStringView> textes, bool gagnee)
{
    // Limits the groups said, not the cells: a long run of equal texts counts as one group.
    constexpr int groupesMax = 100;
    QStringList dits;
    std::size_t i = 0;
    while (i < textes.size() && dits.size() < groupesMax) {
        // j ends one past the run and is at least i + 1, so the loop always moves on.
        std::size_t j = i + 1;
        while (j < textes.size() && textes[j] == textes[i])
            ++j;
        dits << groupe(textes[i], qsizetype(j - i), gagnee);
        i = j;
    }
    // What is left is told in cells: 150 cells with no two neighbours alike give 100 groups, then
    // "et 50 cases de plus".
    if (i < textes.size())
        dits << QStringLiteral("et %1 cases de plus").arg(textes.size() - i);
    return dits.join(QStringLiteral(", "));
}

QString paroles::voisins(const Voisins& v, bool gagnee)
{
    const auto une = [&](const std::optional<QStringView>& c) {
        return c ? cellules::mots(*c, gagnee) : bord;
    };
    // The four texts go to a single arg call, so a percent sign inside one is not taken for a
    // place to fill. Full stops part the directions, as commas already part the cells of a row.
    return QStringLiteral("haut %1. gauche %2. droite %3. bas %4")
        .arg(rangee(v.haut, gagnee), une(v.gauche), une(v.droite), rangee(v.bas, gagnee));
}
