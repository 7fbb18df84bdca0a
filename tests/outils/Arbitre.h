// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What must hold after any press between the board, the grid, the counters,
// the clock and the messages. A test plays its presses through here, and
// each one is checked against the whole grid.
#include "board/Module1.h"
#include "platform/ecoute/Ecoute.h"
#include "platform/grille/Grille.h"
#include "tests/fakes/Fakes.h"
#include "window/Cellules.h"
#include "window/TivD.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <vector>

class Arbitre {
public:
    // How a press left the game.
    enum class Issue { EnCours, Perdue, GagneeEnDecouvrant, GagneeParDrapeaux };

    template <class Jeu>
    explicit Arbitre(Jeu& jeu)
        : m_module(jeu.module)
        , m_fenetre(jeu.fenetre)
        , m_boite(jeu.boite)
        , m_minuterie(jeu.minuterie)
    {
        // The cells a press changed, as the grid tells them to a screen
        // reader, one stood in for here; the whole grid is read again often
        // enough to show one it did not tell.
        Grille* g = m_fenetre.grille;
        ecoute::remplaceAuditeur([](QAccessibleEvent*) {});
        QAccessible::setActive(true);
        QAccessible::queryAccessibleInterface(g);
        QObject::connect(g, &Grille::texteChange, &m_connexions,
                         [this](int row, int col) { change(row, col); });
        QObject::connect(g, &Grille::cellulesChangees, &m_connexions, [this](const PlageCellules& zone) {
            for (int r = zone.ligne0; r <= zone.ligne1; ++r)
                for (int c = zone.colonne0; c <= zone.colonne1; ++c)
                    change(r, c);
        });
        QObject::connect(g, &Grille::cellulesRemplacees, &m_connexions, [this] { m_aRelire = true; });
    }
    ~Arbitre()
    {
        ecoute::remplaceAuditeur(nullptr);
        QAccessible::setActive(false);
    }
    Arbitre(const Arbitre&) = delete;
    Arbitre& operator=(const Arbitre&) = delete;

    // A new game has been started: nothing of the old one is compared.
    void nouvellePartie() { m_aRelire = true; }

    // What the grid shows.
    struct Etat {
        std::int64_t montres = 0; // counts and the uncovered mine
        int arobases = 0;
        int drapeaux = 0; // flags, and the wrong flags they became
        int bonsDrapeaux = 0;
        bool operator==(const Etat&) const = default;
        friend void PrintTo(const Etat& e, std::ostream* os)
        {
            *os << e.montres << " shown, " << e.arobases << " @, " << e.drapeaux << " flags, "
                << e.bonsDrapeaux << " on mines";
        }
    };

    // The whole grid read again, each cell checked against the board, and
    // what was known of it compared.
    Etat relit()
    {
        const Terrain& t = m_module.terrain;
        const Grille& g = *m_fenetre.grille;
        EXPECT_EQ(g.Rows(), t.rows());
        EXPECT_EQ(g.Cols(), t.cols());
        const bool connu = !m_aRelire;
        m_cols = t.cols();
        m_vus.assign(std::size_t(t.cellCount()), 0);
        m_change.assign(m_vus.size(), false);
        m_changees.clear();
        Etat e;
        for (std::size_t i = 0; i < m_vus.size(); ++i)
            compte(e, i, +1);
        if (connu) {
            EXPECT_EQ(e, m_etat) << "a cell changed and the grid did not tell";
        }
        m_etat = e;
        m_aRelire = false;
        return e;
    }

    // One press and release at a point of the grid's viewport, as the mouse
    // gives it, then every check. Fails the test (and returns nothing) when
    // something does not hold.
    std::optional<Issue> presse(Qt::MouseButton bouton, QPoint p)
    {
        const Etat avant = m_aRelire ? relit() : m_etat;
        const std::size_t boitesAvant = m_boite.appels.size();
        QWidget* vue = m_fenetre.grille->viewport();
        QTest::mousePress(vue, bouton, Qt::NoModifier, p);
        QTest::mouseRelease(vue, bouton, Qt::NoModifier, p);
        ++m_presses;

        ++m_depuisRelecture;
        const Etat e = lit();
        std::vector<QString> messages;
        for (std::size_t i = boitesAvant; i < m_boite.appels.size(); ++i)
            messages.push_back(m_boite.appels[i].prompt);
        const std::int64_t cases = std::int64_t(m_fenetre.grille->Rows()) * m_fenetre.grille->Cols();
        const bool aPerdu = e.arobases > 0;
        const bool gagneEnDecouvrant = !aPerdu && e.montres == cases - m_module.totalmines;
        const bool gagneParDrapeaux =
            m_fenetre.nbmine->text() == u"0" && e.bonsDrapeaux == m_module.totalmines;

        EXPECT_EQ(m_fenetre.nbdecouvertes, e.montres) << "uncovered cells and the counter";
        EXPECT_EQ(m_fenetre.nbbonsdrapeaux, e.bonsDrapeaux);
        EXPECT_EQ(m_fenetre.nbmine->text(), QString::number(m_module.totalmines - e.drapeaux));
        EXPECT_LE(e.arobases, 1);
        EXPECT_TRUE(m_minuterie.Enabled() || aPerdu || gagneEnDecouvrant || gagneParDrapeaux)
            << "every press starts the clock; only an end stops it";

        Issue issue = Issue::EnCours;
        if (aPerdu) {
            EXPECT_EQ(avant.arobases, 0);
            EXPECT_EQ(messages, std::vector<QString>{perdu()});
            issue = Issue::Perdue;
        } else if (bouton == Qt::LeftButton) {
            EXPECT_EQ(!messages.empty(), gagneEnDecouvrant) << "a win shows exactly when it holds";
            if (gagneEnDecouvrant) {
                EXPECT_EQ(messages, std::vector<QString>{gagne()});
                EXPECT_FALSE(m_minuterie.Enabled());
                issue = Issue::GagneeEnDecouvrant;
            }
        } else if (bouton == Qt::RightButton) {
            EXPECT_EQ(!messages.empty(), gagneParDrapeaux) << "a flag win shows exactly when it holds";
            if (gagneParDrapeaux) {
                EXPECT_EQ(messages, std::vector<QString>{gagne()});
                EXPECT_FALSE(m_minuterie.Enabled()) << "the clock stops after the flag win";
                issue = Issue::GagneeParDrapeaux;
            }
        } else {
            EXPECT_TRUE(messages.empty());
        }
        const bool fin = issue == Issue::Perdue || issue == Issue::GagneeEnDecouvrant;
        EXPECT_EQ(m_fenetre.grille->accepteLesPressions(), !fin)
            << "the grid closes exactly at a loss or a win by uncovering";
        // The end's marks, the whole grid read once more.
        if (fin && m_depuisRelecture != 0) {
            m_depuisRelecture = 0;
            relit();
        }
        if (::testing::Test::HasFailure())
            return std::nullopt;
        return issue;
    }

    // One tick of the clock: while it runs, the time shown goes up by one.
    void tic()
    {
        const QString avant = m_fenetre.timerr->text();
        if (!m_minuterie.tic()) {
            EXPECT_EQ(m_fenetre.timerr->text(), avant) << "a stopped clock does not move";
            return;
        }
        EXPECT_EQ(m_fenetre.timerr->text(), QString::number(avant.toInt() + 1).rightJustified(2, u'0'));
    }

    std::int64_t presses() const { return m_presses; }

    // Every so many presses, and on a small board at every press, the whole
    // grid; otherwise the cells the grid says changed.
    static constexpr std::int64_t casesLuesAChaqueCoup = 4096;
    static constexpr int coupsEntreRelectures = 64;

    static QString perdu() { return QStringLiteral("THE OMBREL HAS YOU..."); }
    static QString gagne() { return QStringLiteral("TU ES L'ELU !"); }

private:
    void change(int row, int col)
    {
        const std::size_t i = std::size_t(row) * std::size_t(m_cols) + std::size_t(col);
        if (row >= 0 && col >= 0 && col < m_cols && i < m_vus.size() && !m_change[i]) {
            m_change[i] = true;
            m_changees.push_back(i);
        }
    }

    Etat lit()
    {
        if (m_aRelire)
            return relit();
        for (std::size_t i : m_changees) {
            m_change[i] = false;
            compte(m_etat, i, -1);
            compte(m_etat, i, +1);
        }
        m_changees.clear();
        if (m_vus.size() <= std::size_t(casesLuesAChaqueCoup) || m_depuisRelecture >= coupsEntreRelectures) {
            m_depuisRelecture = 0;
            return relit();
        }
        return m_etat;
    }

    // Counts cell i into e as it was last seen (sens -1, taken out) or as
    // it shows now (+1, checked against the board and remembered).
    void compte(Etat& e, std::size_t i, int sens)
    {
        constexpr char16_t drapeau = cellules::lettre(cellules::drapeau);
        constexpr char16_t mineCachee = cellules::lettre(cellules::mineCachee);
        constexpr char16_t drapeauFaux = cellules::lettre(cellules::drapeauFaux);
        constexpr char16_t laMine = cellules::lettre(cellules::mine);
        constexpr char16_t zero = cellules::lettre(cellules::chiffres[0]);
        const int r = int(i / std::size_t(m_cols));
        const int c = int(i % std::size_t(m_cols));
        char16_t u = m_vus[i];
        const bool mine = m_module.terrain(r, c) == Terrain::mine;
        if (sens > 0) {
            const QString& s = m_fenetre.grille->TextMatrix(r, c);
            u = s.isEmpty() ? 0 : s.size() == 1 ? s.front().unicode() : u'?';
            m_vus[i] = u;
            const bool juste = u == 0 || u == drapeau || (u == mineCachee && mine)
                               || (u == drapeauFaux && !mine) || (u == laMine && mine)
                               || (!mine && u == zero + m_module.terrain(r, c));
            if (!juste)
                ADD_FAILURE() << "cell " << r << "," << c << " shows \"" << s.toStdString() << "\" over "
                              << m_module.terrain(r, c);
        }
        switch (u) {
        case 0:
        case mineCachee:
            break;
        case drapeau:
            e.drapeaux += sens;
            e.bonsDrapeaux += mine ? sens : 0;
            break;
        case drapeauFaux:
            e.drapeaux += sens;
            break;
        case laMine:
            e.arobases += sens;
            e.montres += sens;
            break;
        default:
            e.montres += sens;
        }
    }

    Module1& m_module;
    TivD& m_fenetre;
    BoiteFactice& m_boite;
    MinuterieFactice& m_minuterie;
    QObject m_connexions;
    bool m_aRelire = true;
    int m_depuisRelecture = 0;
    int m_cols = 0;
    Etat m_etat;
    std::vector<char16_t> m_vus; // what each cell showed when last read
    std::vector<bool> m_change;  // told changed since
    std::vector<std::size_t> m_changees;
    std::int64_t m_presses = 0;
};
