// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The clock: who starts and stops it, and what each tick shows.
#include "tests/outils/PartieFixe.h"

namespace {

using Horloge = PartieFixe;

// Ticks until the label shows the text, at most `max` of them.
bool ticJusqua(MinuterieFactice& m, const QLabel& label, const QString& texte, int max)
{
    for (int i = 0; i < max && label.text() != texte; ++i)
        if (!m.tic())
            return false;
    return label.text() == texte;
}

} // namespace

TEST_F(Horloge, StartsAtTheFirstPressAndCountsWholeSeconds)
{
    plateau({"*...", "....", "...*"});
    EXPECT_EQ(fenetre.timerr->text(), "00");
    EXPECT_FALSE(minuterie.tic()) << "stopped until the first press";

    droit(1, 1);
    minuterie.setInterval(5);
    ASSERT_TRUE(minuterie.tic());
    EXPECT_EQ(fenetre.timerr->text(), "01");
    EXPECT_EQ(minuterie.Interval(), 1000) << "written again at every tick";
    for (const char* attendu : {"02", "03", "04", "05", "06", "07", "08", "09", "10"}) {
        minuterie.tic();
        EXPECT_EQ(fenetre.timerr->text(), attendu);
    }
    // Presses while it runs neither stop nor reset it.
    gauche(1, 2);
    droit(1, 1);
    presse(4, 0, 0);
    EXPECT_TRUE(minuterie.Enabled());
    EXPECT_EQ(fenetre.timerr->text(), "10");
    EXPECT_TRUE(ticJusqua(minuterie, *fenetre.timerr, "99", 100));
    minuterie.tic();
    EXPECT_EQ(fenetre.timerr->text(), "100");
}

TEST_F(Horloge, TickAddsWhatEnabledReadsAsANumber)
{
    plateau({"*."});
    struct Cas {
        const char* avant;
        bool actif;
        const char* apres;
    };
    // The design's timer is on before the first game; "0" is what the
    // custom level command shows while its dialog is open.
    const Cas table[] = {{"00", true, "01"},       {"7", true, "08"},       {"0", true, "01"},
                         {"41", false, "41"},      {"0", false, "00"},      {"123", true, "124"},
                         {"32766", true, "32767"}, {"32767", true, "32767"}};
    for (const Cas& cas : table) {
        fenetre.timerr->setText(cas.avant);
        minuterie.setEnabled(cas.actif);
        fenetre.Timerdem_Timer();
        EXPECT_EQ(fenetre.timerr->text(), cas.apres) << cas.avant << " " << cas.actif;
    }
}

TEST_F(Horloge, StaysAtItsLimitTickAfterTick)
{
    plateau({"*."});
    droit(0, 1);
    // Nine hours and more of play, a tick a second.
    ASSERT_TRUE(ticJusqua(minuterie, *fenetre.timerr, "32765", 40000));
    for (const char* attendu : {"32766", "32767", "32767", "32767"}) {
        ASSERT_TRUE(minuterie.tic());
        EXPECT_EQ(fenetre.timerr->text(), attendu);
    }
    EXPECT_TRUE(minuterie.Enabled());
}

TEST_F(Horloge, LossKeepsTheFinalTimeUntilANewGame)
{
    plateau({"*..", "...", "..*"});
    gauche(1, 1);
    minuterie.tic();
    minuterie.tic();
    gauche(0, 0);
    EXPECT_FALSE(minuterie.Enabled());
    EXPECT_FALSE(minuterie.tic());
    EXPECT_EQ(fenetre.timerr->text(), "02");
    fenetre.nvelle_Click();
    EXPECT_EQ(fenetre.timerr->text(), "00");
    EXPECT_FALSE(minuterie.Enabled());
}

TEST_F(Horloge, AfterAFlagWinTheNextPressCountsOnFromTheTimeShown)
{
    plateau({"*.."});
    gauche(0, 1);
    minuterie.tic();
    minuterie.tic();
    minuterie.tic();
    droit(0, 0);
    ASSERT_EQ(boite.appels.size(), 1u);
    EXPECT_FALSE(minuterie.Enabled());
    EXPECT_EQ(fenetre.timerr->text(), "03");
    presse(4, 0, 1);
    EXPECT_TRUE(minuterie.Enabled());
    minuterie.tic();
    EXPECT_EQ(fenetre.timerr->text(), "04");
}
