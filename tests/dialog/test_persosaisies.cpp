// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Any text in the custom level dialog: random texts typed, pasted or set in
// its three boxes, then "Confirmer". Either all three values are stored as
// the number rules read them and the dialog closes, or nothing is stored,
// one message names the box at fault, and the dialog stays open with the
// focus in that box. What should happen is worked out again here from the
// rules, not by the dialog's own code.
#include "board/Module1.h"
#include "dialog/Formperso.h"
#include "tests/fakes/Fakes.h"
#include "tests/fakes/GenerateurFixe.h"
#include "tests/outils/Arrondi.h"
#include "tests/outils/TextesAuHasard.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <locale>
#include <optional>
#include <sstream>

namespace {

// ---- The rules, written out again -------------------------------------

// The blanks allowed around a number: Unicode's white space.
bool blanc(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x09 && u <= 0x0d) || u == 0x20 || u == 0x85 || u == 0xa0 || u == 0x1680
           || (u >= 0x2000 && u <= 0x200a) || u == 0x2028 || u == 0x2029 || u == 0x202f || u == 0x205f
           || u == 0x3000;
}

// A decimal number in ASCII: a sign, digits with at most one point (one
// digit at least), an exponent; blanks around. Read as the nearest double.
std::optional<double> nombreLu(const QString& texte)
{
    qsizetype debut = 0;
    qsizetype fin = texte.size();
    while (debut < fin && blanc(texte[debut]))
        ++debut;
    while (fin > debut && blanc(texte[fin - 1]))
        --fin;
    std::string s;
    for (qsizetype i = debut; i < fin; ++i) {
        if (texte[i].unicode() > 127)
            return std::nullopt;
        s += char(texte[i].unicode());
    }
    const auto chiffre = [&](std::size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '9'; };
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t chiffres = 0;
    for (; chiffre(i); ++i)
        ++chiffres;
    if (i < s.size() && s[i] == '.')
        for (++i; chiffre(i); ++i)
            ++chiffres;
    if (chiffres == 0)
        return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        if (!chiffre(i))
            return std::nullopt;
        while (chiffre(i))
            ++i;
    }
    if (i != s.size())
        return std::nullopt;
    // The standard library's reading in the classic locale, whatever the
    // test's own: a text it checked above fails only past the largest
    // double, and a value below the smallest reads as 0.
    std::istringstream lecture(s);
    lecture.imbue(std::locale::classic());
    double x = 0;
    if (!(lecture >> x))
        return s[0] == '-' ? -HUGE_VAL : HUGE_VAL;
    return x;
}

// The number read, rounded to a 16-bit integer; none past 16 bits.
std::optional<int> entierLu(const QString& texte)
{
    const std::optional<double> x = nombreLu(texte);
    const std::optional<std::int16_t> entier = x ? arrondi16(*x) : std::nullopt;
    if (!entier)
        return std::nullopt;
    return int(*entier);
}

enum class Boite { Lignes, Colonnes, Mines };

struct Attendu {
    bool accepte = false;
    int lignes = 0, colonnes = 0, mines = 0;
    Boite fautive = Boite::Lignes;
    QString message;
};

// What "Confirmer" must do with the three texts, the values confirmed
// before and the memory the machine has left.
Attendu attendu(const QString (&textes)[3], const int (&avant)[3], std::optional<std::int64_t> libre)
{
    const auto lu = [&](int i) {
        return textes[i].isEmpty() ? std::optional<int>(avant[i]) : entierLu(textes[i]);
    };
    const auto refus = [](Boite b, QString message) {
        Attendu a;
        a.fautive = b;
        a.message = std::move(message);
        return a;
    };
    const std::optional<int> lignes = lu(0);
    if (!lignes || *lignes < 0)
        return refus(Boite::Lignes, "Lignes : entrez un nombre entier entre 0 et 32767.");
    const std::optional<int> colonnes = lu(1);
    if (!colonnes || *colonnes < 0)
        return refus(Boite::Colonnes, "Colonnes : entrez un nombre entier entre 0 et 32767.");

    // 0 rows or 0 columns is the easy board's 9 x 9.
    const bool repli = *lignes == 0 || *colonnes == 0;
    const std::int64_t rows = repli ? 9 : *lignes;
    const std::int64_t cols = repli ? 9 : *colonnes;
    const std::int64_t cases = rows * cols;
    if (libre && cases * Formperso::octetsParCase > *libre)
        return refus(Boite::Lignes, QStringLiteral("Lignes et Colonnes : %1 x %2 cases ne tiennent pas en "
                                                   "mémoire ; au plus %3 cases ici.")
                                        .arg(rows)
                                        .arg(cols)
                                        .arg(*libre / Formperso::octetsParCase));

    // 0 mines stands for 10, which must fit too.
    const std::int64_t max = std::min<std::int64_t>(cases, 32767);
    const std::int64_t min = cases >= 10 ? 0 : 1;
    const std::optional<int> mines = lu(2);
    if (!mines || *mines < min || *mines > max)
        return refus(Boite::Mines,
                     QStringLiteral("Mines : entrez un nombre entier entre %1 et %2.").arg(min).arg(max));

    Attendu a;
    a.accepte = true;
    a.lignes = *lignes;
    a.colonnes = *colonnes;
    a.mines = *mines;
    return a;
}

// ---- Replaying a failure ------------------------------------------------

// A text as a C++ literal, long runs shortened, so a failure can be read
// and replayed.
std::string litteral(const QString& t)
{
    std::ostringstream o;
    o << "u\"";
    for (qsizetype i = 0; i < t.size();) {
        qsizetype j = i;
        while (j < t.size() && t[j] == t[i])
            ++j;
        const char16_t u = t[i].unicode();
        std::ostringstream c;
        if (u >= 0x20 && u < 0x7f && u != u'"' && u != u'\\')
            c << char(u);
        else
            c << "\\x" << std::hex << int(u) << "\" u\"";
        if (j - i > 8) {
            o << "\" + QString(" << (j - i) << ", u'" << (c.str().size() == 1 ? c.str() : "?") << "') + u\"";
            i = j;
        } else {
            o << c.str();
            ++i;
        }
    }
    o << "\" (" << t.size() << " characters)";
    return o.str();
}

// ---- Typing and pasting -------------------------------------------------

enum class Facon { Garde, Tape, Colle, Insere, Remplace, Vide };

const char* nom(Facon f)
{
    switch (f) {
    case Facon::Garde:
        return "kept";
    case Facon::Tape:
        return "typed";
    case Facon::Colle:
        return "pasted";
    case Facon::Insere:
        return "inserted";
    case Facon::Remplace:
        return "set";
    case Facon::Vide:
        return "erased";
    }
    return "?";
}

// Types each character with its own key press, as a keyboard sends it.
void tape(QLineEdit* boite, const QString& texte)
{
    boite->selectAll();
    QTest::keyClick(boite, Qt::Key_Backspace);
    for (qsizetype i = 0; i < texte.size(); ++i) {
        // A character outside the first plane comes as one key with two units.
        const bool paire =
            texte[i].isHighSurrogate() && i + 1 < texte.size() && texte[i + 1].isLowSurrogate();
        const QString touche = texte.mid(i, paire ? 2 : 1);
        const char16_t u = texte[i].unicode();
        const Qt::Key k = u >= u'0' && u <= u'9'   ? Qt::Key(Qt::Key_0 + (u - u'0'))
                          : u >= u'a' && u <= u'z' ? Qt::Key(Qt::Key_A + (u - u'a'))
                          : u == u' '              ? Qt::Key_Space
                                                   : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, boite, k, touche, Qt::NoModifier);
        i += paire;
    }
}

struct PersoSaisies : ::testing::Test {
    GenerateurFixe generateur;
    Module1 module{generateur};
    BoiteFactice boite;

    // The values confirmed before the dialog opens: mostly usable ones,
    // sometimes ones the new board cannot take (too many mines kept).
    void valeursAvant(TextesAuHasard& h)
    {
        static constexpr std::int16_t choix[] = {0, 0, 1, 2, 5, 9, 20, 40, 200, 32767};
        module.persolignes = choix[h.entre(0, 9)];
        module.persocolonnes = choix[h.entre(0, 9)];
        module.persomines = choix[h.entre(0, 9)];
    }

    static std::optional<std::int64_t> memoire(TextesAuHasard& h)
    {
        switch (h.entre(0, 3)) {
        case 0:
            return std::nullopt; // cannot tell
        case 1:
            return std::int64_t(1) << 40;
        default:
            return std::int64_t(h.entre(0, 1 << 20)) * h.entre(1, 4096);
        }
    }

    // One dialog: a few rounds of new texts and "Confirmer", until it
    // closes. Returns the number of rounds accepted (0 or 1).
    int dialogue(std::uint64_t graine);
};

int PersoSaisies::dialogue(std::uint64_t graine)
{
    TextesAuHasard h(graine);
    valeursAvant(h);
    const std::optional<std::int64_t> libre = memoire(h);
    Formperso d(module, boite, nullptr, [libre] { return libre; });
    d.show();
    QLineEdit* boites[3] = {d.nbl, d.nbc, d.m};

    for (int tour = 0; tour < 6; ++tour) {
        std::ostringstream trace;
        trace << "seed " << graine << ", round " << tour << ", memory "
              << (libre ? std::to_string(*libre) : std::string("unknown")) << ", before "
              << module.persolignes << "/" << module.persocolonnes << "/" << module.persomines;
        for (int i = 0; i < 3; ++i) {
            Facon f = Facon(h.entre(0, 5));
            QString t = h.texte();
            // Typing ten thousand keys tells nothing pasting does not, and
            // a box takes a long paste one character at a time, slowly:
            // most long texts are set whole.
            if (f == Facon::Tape && t.size() > 64)
                f = Facon::Colle;
            if ((f == Facon::Colle || f == Facon::Insere) && t.size() > 1000 && h.pile(75))
                f = Facon::Remplace;
            switch (f) {
            case Facon::Garde:
                break;
            case Facon::Tape:
                tape(boites[i], t);
                break;
            case Facon::Colle:
                boites[i]->selectAll();
                QGuiApplication::clipboard()->setText(t);
                QTest::keyClick(boites[i], Qt::Key_V, Qt::ControlModifier);
                break;
            case Facon::Insere:
                boites[i]->selectAll();
                boites[i]->insert(t);
                break;
            case Facon::Remplace:
                boites[i]->setText(t);
                break;
            case Facon::Vide:
                boites[i]->selectAll();
                QTest::keyClick(boites[i], Qt::Key_Delete);
                break;
            }
            if (f == Facon::Colle || f == Facon::Insere || f == Facon::Remplace) {
                EXPECT_EQ(boites[i]->text(), t.left(boites[i]->maxLength()))
                    << "a box holds what was put in, up to its limit: " << litteral(t);
            }
            if (f == Facon::Vide) {
                EXPECT_TRUE(boites[i]->text().isEmpty());
            }
            trace << "\n  box " << i << " " << nom(f) << ", now " << litteral(boites[i]->text());
        }
        SCOPED_TRACE(trace.str());

        const QString textes[3] = {d.nbl->text(), d.nbc->text(), d.m->text()};
        const int avant[3] = {module.persolignes, module.persocolonnes, module.persomines};
        const Attendu a = attendu(textes, avant, libre);
        const std::size_t messages = boite.appels.size();

        if (h.pile(50))
            d.confirm->click();
        else
            QTest::mouseClick(d.confirm, Qt::LeftButton);

        if (a.accepte) {
            EXPECT_EQ(boite.appels.size(), messages) << "no message";
            EXPECT_FALSE(d.isVisible()) << "the dialog closes";
            EXPECT_EQ(d.result(), QDialog::Accepted);
            EXPECT_EQ(module.persolignes, a.lignes);
            EXPECT_EQ(module.persocolonnes, a.colonnes);
            EXPECT_EQ(module.persomines, a.mines);
            return 1;
        }
        EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
        EXPECT_EQ(module.persolignes, avant[0]) << "nothing stored";
        EXPECT_EQ(module.persocolonnes, avant[1]) << "nothing stored";
        EXPECT_EQ(module.persomines, avant[2]) << "nothing stored";
        EXPECT_EQ(boite.appels.size(), messages + 1) << "one message";
        if (boite.appels.size() == messages + 1) {
            EXPECT_EQ(boite.appels.back().prompt, a.message);
            EXPECT_EQ(boite.appels.back().boutons, BoiteMessage::vbOKOnly);
        }
        EXPECT_EQ(d.focusWidget(), boites[int(a.fautive)]) << "the focus in the box at fault";
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(boites[i]->text(), textes[i]) << "the texts stay for the player to mend";
        if (::testing::Test::HasFailure())
            return 0;
    }
    d.close();
    return 0;
}

} // namespace

TEST(PersoSaisiesRegles, TheTestsOwnRulesReadNumbersAsTheGameDocumentsThem)
{
    struct Cas {
        const char16_t* texte;
        std::optional<int> attendu;
    };
    const Cas table[] = {
        {u"9", 9},        {u" 12 ", 12},         {u"\u00a07\u3000", 7}, {u"+3", 3},
        {u"2.5", 2},      {u"3.5", 4},           {u"-2.5", -2},         {u".5", 0},
        {u"5.", 5},       {u"1e3", 1000},        {u"1E+2", 100},        {u"32767.4", 32767},
        {u"32767.5", {}}, {u"-32768.5", -32768}, {u"1e-400", 0},        {u"1e400", {}},
        {u"2,5", {}},     {u"0x10", {}},         {u"&H10", {}},         {u"010", 10},
        {u"\u0663", {}},  {u"\uff17", {}},       {u"1\u200f", {}},      {u"\u200b5", {}},
        {u"+-3", {}},     {u"1e", {}},           {u"inf", {}},          {u"", {}},
    };
    for (const Cas& c : table)
        EXPECT_EQ(entierLu(QString::fromUtf16(c.texte)), c.attendu) << litteral(QString::fromUtf16(c.texte));
}

TEST_F(PersoSaisies, AnyTextIsStoredWholeOrRefusedWithTheBoxNamed)
{
    // VOD_GRAINE replays one dialog, as printed by a failure.
    std::uint64_t premiere = 1;
    int dialogues = 400;
#if defined(__SANITIZE_ADDRESS__)
    dialogues = 150;
#endif
    if (const char* g = std::getenv("VOD_GRAINE")) {
        premiere = std::strtoull(g, nullptr, 10);
        dialogues = 1;
    }
    int acceptes = 0;
    const std::size_t messagesAvant = boite.appels.size();
    for (int i = 0; i < dialogues && !HasFailure(); ++i)
        acceptes += dialogue(premiere + std::uint64_t(i));
    std::printf("%d dialogs, %d confirmed, %zu refusals\n", dialogues, acceptes,
                boite.appels.size() - messagesAvant);
    if (dialogues > 1 && !HasFailure()) {
        EXPECT_GT(acceptes, dialogues / 10) << "the texts reach acceptance";
        EXPECT_GT(int(boite.appels.size() - messagesAvant), dialogues) << "and refusals";
    }
}
