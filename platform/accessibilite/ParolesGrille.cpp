// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessibilite/ParolesGrille.h"

#include "platform/accessibilite/GrilleAccessible.h"
#include "platform/ecoute/Ecoute.h"
#include "platform/grille/Grille.h"

#include <cstdlib>
#include <utility>

ParolesGrille::ParolesGrille(GrilleAccessible& table)
    : m_table(table)
{
}

void ParolesGrille::celluleClavier()
{
    if (!ecoute::quelquUnEcoute())
        return;
    m_focusEnAttente = true;
    planifie();
}

void ParolesGrille::pressionFaite()
{
    if (!ecoute::quelquUnEcoute())
        return;
    m_redireEnAttente = true;
    planifie();
}

void ParolesGrille::bilanDonne(const QString& texte)
{
    // Kept even before a screen reader listens: the first game is said
    // before Qt has met the reader that will say it.
    m_bilanEnAttente = texte;
    if (ecoute::quelquUnEcoute())
        planifie();
}

void ParolesGrille::reponseDonnee(const QString& texte, const QString& ligne)
{
    if (!ecoute::quelquUnEcoute())
        return;
    m_reponseEnAttente = Reponse{texte, ligne};
    planifie();
}

void ParolesGrille::cellulesRemplacees()
{
    m_dite.reset();
    m_place.reset();
    m_bilanEnAttente.reset();
    m_reponseEnAttente.reset();
    m_redireEnAttente = false;
}

void ParolesGrille::planifie()
{
    if (m_envoiEnAttente)
        return;
    m_envoiEnAttente = true;
    const auto envoi = [this] { envoie(); };
    QMetaObject::invokeMethod(&m_file, envoi, Qt::QueuedConnection);
}

void ParolesGrille::envoie()
{
    m_envoiEnAttente = false;
    Grille* g = m_table.grille();
    // A message box that the press opened has the focus, or is about to
    // take it, and says its own text: the board waits until the press is
    // over and it has the focus back.
    if (!ecoute::quelquUnEcoute() || !g || g->pressionEnCours() || !g->hasFocus() || g->Rows() == 0
        || g->Cols() == 0)
        return;
    const bool focus = std::exchange(m_focusEnAttente, false);
    const bool redire = std::exchange(m_redireEnAttente, false);
    std::optional<QString> bilan = std::exchange(m_bilanEnAttente, std::nullopt);
    std::optional<Reponse> reponse = std::exchange(m_reponseEnAttente, std::nullopt);
    if (!focus && !redire && !bilan && !reponse)
        return;
    const int row = g->ligneClavier();
    const int col = g->colonneClavier();

    Dite dite{row, col, {}, {}, {false, false, false}};
    if (reponse && !focus) {
        // The row the answer is about goes unsaid when the cell just said
        // has said it: the player has just heard it.
        const bool ligneDite = m_dite && !m_dite->reponse && m_dite->row == row && m_dite->lieu.ligne;
        dite.reponse = reponse->ligne.isEmpty() || ligneDite
                           ? reponse->texte
                           : reponse->ligne + QStringLiteral(", ") + reponse->texte;
    } else {
        if (bilan)
            dite.bilan = std::move(*bilan);
        if (!m_place) {
            dite.lieu = {true, true, false};
        } else {
            const int dr = row - m_place->row;
            const int dc = col - m_place->col;
            dite.lieu = {dr != 0, dc != 0, std::abs(dr) + std::abs(dc) == 1};
        }
        if (const DescriptionCellule* description = g->description())
            dite.lieu = description->lieuDit(dite.lieu);
        m_place = Place{row, col};
    }
    m_dite = std::move(dite);

    m_table.renouvelle(row, col);
    QAccessibleEvent event(g, QAccessible::Focus);
    event.setChild(int(m_table.indice(row, col)));
    ecoute::envoie(&event);
}

QString ParolesGrille::bilan(int row, int col) const
{
    return estDite(row, col) ? m_dite->bilan : QString();
}

std::optional<QString> ParolesGrille::reponse(int row, int col) const
{
    return estDite(row, col) ? m_dite->reponse : std::nullopt;
}

LieuDit ParolesGrille::lieu(int row, int col) const
{
    return estDite(row, col) ? m_dite->lieu : LieuDit{};
}
