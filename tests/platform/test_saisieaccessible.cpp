// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// A text box as a screen reader reads it, through the accessibility
// interfaces alone: its whole text from the runs of text attributes that a
// reader walks before it speaks, an answer to every question about
// characters, words, sentences and lines up to the end of the text, and
// the rest of what the box was before: its role, name, value and states,
// its caret, selection and edits, where each character lies.

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// What the custom level's boxes may hold: their numbers, their defaults,
// text a player may type by mistake, and nothing.
const QString textes[] = {QStringLiteral("9"),     QStringLiteral("99"),  QStringLiteral("10"),
                          QStringLiteral("32767"), QStringLiteral("abc"), QStringLiteral("ab cd."),
                          QStringLiteral("-1 2"),  QStringLiteral("")};

struct Saisie : ::testing::Test {
    Saisie()
    {
        boite.setAccessibleName(QStringLiteral("Lignes"));
        boite.resize(200, 30);
        boite.show();
    }

    QAccessibleInterface* accessible() { return QAccessible::queryAccessibleInterface(&boite); }
    QAccessibleTextInterface* texte() { return accessible()->textInterface(); }

    QLineEdit boite;
};

// The text a reader puts together from the runs of attributes, walked from
// the start as Orca walks them before it speaks a box: each run must hold
// the offset asked for, and the next question starts where it ends.
QString texteDesPlages(const QAccessibleTextInterface& t, QStringList& fautes)
{
    QString lu;
    const int n = t.characterCount();
    for (int i = 0; i < n;) {
        int debut = -1;
        int fin = -1;
        t.attributes(i, &debut, &fin);
        if (debut > i || fin <= i) {
            fautes << QStringLiteral("the run at %1 is %2-%3").arg(i).arg(debut).arg(fin);
            ++i;
            continue;
        }
        lu += t.text(i, fin);
        i = fin;
    }
    return lu;
}

TEST_F(Saisie, TheRunsOfAttributesGiveTheWholeText)
{
    for (const QString& s : textes) {
        boite.setText(s);
        QStringList fautes;
        EXPECT_EQ(texteDesPlages(*texte(), fautes), s);
        EXPECT_TRUE(fautes.isEmpty()) << s.toStdString() << ": " << fautes.join(", ").toStdString();
    }
}

// Every question at every offset, the end of the text included, has an
// answer (Qt's own line edit never answers a word or a sentence asked at
// the end, nor a word at the start of "-1 2", and the program hangs
// there); what an answer says is the text between the offsets it gives,
// and what lies at an offset holds it.
TEST_F(Saisie, EveryQuestionAboutTheTextIsAnswered)
{
    const QAccessible::TextBoundaryType unites[] = {QAccessible::CharBoundary, QAccessible::WordBoundary,
                                                    QAccessible::SentenceBoundary, QAccessible::LineBoundary};
    for (const QString& s : textes) {
        boite.setText(s);
        for (QAccessible::TextBoundaryType u : unites) {
            for (int i = 0; i <= s.size(); ++i) {
                const QString ou = QStringLiteral("%1, unit %2, offset %3").arg(s).arg(u).arg(i);
                int debut = -1;
                int fin = -1;
                const QString a = texte()->textAtOffset(i, u, &debut, &fin);
                // No character lies past the last one, and an empty box
                // holds no unit at all: there alone, no answer is the answer.
                if ((u == QAccessible::CharBoundary || s.isEmpty()) && i == s.size() && debut < 0) {
                    EXPECT_EQ(fin, -1) << ou.toStdString();
                    EXPECT_TRUE(a.isEmpty()) << ou.toStdString();
                    continue;
                }
                ASSERT_TRUE(0 <= debut && debut <= fin && fin <= s.size())
                    << ou.toStdString() << ": no answer, " << debut << "-" << fin;
                EXPECT_EQ(a, s.mid(debut, fin - debut)) << ou.toStdString();
                if (i < s.size() && u != QAccessible::CharBoundary) {
                    EXPECT_TRUE(debut <= i && i < fin) << ou.toStdString() << ": " << debut << "-" << fin;
                }
                // Before and after the unit there: an answer wherever the
                // text goes on that way; only where it does not, "" (at
                // Qt's own offsets, which say nothing).
                const int ici = debut;
                const int la = fin;
                for (const bool avant : {true, false}) {
                    const QString r = avant ? texte()->textBeforeOffset(i, u, &debut, &fin)
                                            : texte()->textAfterOffset(i, u, &debut, &fin);
                    const bool rien = avant ? ici == 0 : la == s.size();
                    const std::string quoi = ou.toStdString() + (avant ? ", before" : ", after");
                    if (rien && (debut < 0 || debut == fin)) {
                        EXPECT_TRUE(r.isEmpty()) << quoi;
                        continue;
                    }
                    ASSERT_TRUE(0 <= debut && debut <= fin && fin <= s.size())
                        << quoi << ": no answer, " << debut << "-" << fin;
                    EXPECT_EQ(r, s.mid(debut, fin - debut)) << quoi;
                }
            }
        }
    }
}

// Where Qt's own search ran off the text: at its end, the last word or
// sentence, as the line there is the last line; at the start of "-1 2",
// the sign.
TEST_F(Saisie, WordsAndSentencesAtEitherEnd)
{
    struct Cas {
        const char* texte;
        QAccessible::TextBoundaryType unite;
        int offset;
        const char* dit;
        int debut;
    };
    const Cas cas[] = {
        {"10", QAccessible::WordBoundary, 2, "10", 0},
        {"ab cd", QAccessible::WordBoundary, 5, "cd", 3},
        {"ab cd.", QAccessible::WordBoundary, 6, ".", 5},
        {"ab cd.", QAccessible::SentenceBoundary, 6, "ab cd.", 0},
        {"10", QAccessible::LineBoundary, 2, "10", 0},
        {"-1 2", QAccessible::WordBoundary, 0, "-", 0},
        {"-1 2", QAccessible::WordBoundary, -1, "2", 3},
    };
    for (const Cas& c : cas) {
        boite.setText(QString::fromLatin1(c.texte));
        int debut = -1;
        int fin = -1;
        EXPECT_EQ(texte()->textAtOffset(c.offset, c.unite, &debut, &fin), QLatin1String(c.dit))
            << c.texte << " " << c.offset;
        EXPECT_EQ(debut, c.debut) << c.texte << " " << c.offset;
    }
}

// What the box was to a screen reader before its text was mended: an
// editable text named by its label, its value its text.
TEST_F(Saisie, RoleNameValueAndStates)
{
    boite.setText(QStringLiteral("99"));
    QAccessibleInterface* a = accessible();
    EXPECT_EQ(a->role(), QAccessible::EditableText);
    EXPECT_EQ(a->text(QAccessible::Name), "Lignes");
    EXPECT_EQ(a->text(QAccessible::Value), "99");
    EXPECT_TRUE(a->editableTextInterface());
    const QAccessible::State etat = a->state();
    EXPECT_TRUE(etat.editable);
    EXPECT_TRUE(etat.focusable);
    EXPECT_TRUE(etat.selectableText);
    EXPECT_FALSE(etat.readOnly);
    EXPECT_FALSE(etat.passwordEdit);

    boite.setReadOnly(true);
    EXPECT_TRUE(a->state().readOnly);
}

TEST_F(Saisie, CaretSelectionAndEditsReachTheBox)
{
    boite.setText(QStringLiteral("32767"));
    QAccessibleTextInterface* t = texte();
    t->setCursorPosition(2);
    EXPECT_EQ(boite.cursorPosition(), 2);
    EXPECT_EQ(t->cursorPosition(), 2);

    EXPECT_EQ(t->selectionCount(), 0);
    t->setSelection(0, 1, 4);
    EXPECT_EQ(boite.selectedText(), "276");
    int debut = -1;
    int fin = -1;
    t->selection(0, &debut, &fin);
    EXPECT_EQ(std::make_pair(debut, fin), std::make_pair(1, 4));
    EXPECT_EQ(t->selectionCount(), 1);
    t->removeSelection(0);
    EXPECT_FALSE(boite.hasSelectedText());

    struct Edition {
        std::function<void(QAccessibleEditableTextInterface&)> fait;
        const char* donne;
    };
    const Edition editions[] = {
        {[](QAccessibleEditableTextInterface& e) { e.deleteText(1, 3); }, "367"},
        {[](QAccessibleEditableTextInterface& e) { e.insertText(0, QStringLiteral("1")); }, "1367"},
        {[](QAccessibleEditableTextInterface& e) { e.replaceText(1, 4, QStringLiteral("0")); }, "10"},
    };
    for (const Edition& e : editions) {
        e.fait(*accessible()->editableTextInterface());
        EXPECT_EQ(boite.text(), e.donne);
    }
}

// Where a screen reader's mouse review or a magnifier finds each
// character: inside the box, left to right, and a point in its left half
// is the place before it, as the box itself tells.
TEST_F(Saisie, EachCharacterLiesWhereTheBoxDrawsIt)
{
    for (const char* s : {"99", "abc", "ab cd."}) {
        boite.setText(QString::fromLatin1(s));
        boite.setCursorPosition(1);
        const QRect cadre(boite.mapToGlobal(QPoint(0, 0)), boite.size());
        int gauche = cadre.left();
        for (int i = 0; i < boite.text().size(); ++i) {
            const QRect r = texte()->characterRect(i);
            EXPECT_TRUE(cadre.contains(r)) << s << " " << i;
            EXPECT_GE(r.left(), gauche) << s << " " << i;
            gauche = r.right();
            EXPECT_EQ(texte()->offsetAtPoint(QPoint(r.left() + r.width() / 4, r.center().y())), i)
                << s << " " << i;
        }
        EXPECT_TRUE(texte()->characterRect(int(boite.text().size())).isNull()) << s;
    }
}

} // namespace
