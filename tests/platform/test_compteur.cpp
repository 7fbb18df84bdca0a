// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// A counter tells a screen reader of each new number, however its text was
// set, and not while it has the focus, once it has left it.
#include "platform/controles/Compteur.h"

#include "platform/ecoute/Ecoute.h"
#include "tests/outils/Activation.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <utility>

namespace {

int nomsChanges = 0;

void note(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::NameChanged)
        ++nomsChanges;
}

struct CompteurLu : ::testing::Test {
    QWidget fenetre;
    QLineEdit* ailleurs = new QLineEdit(&fenetre);
    Compteur* compteur = new Compteur(&fenetre);

    void SetUp() override
    {
        auto* rangee = new QVBoxLayout(&fenetre);
        rangee->addWidget(ailleurs);
        rangee->addWidget(compteur);
        compteur->setAccessibleName(QStringLiteral("Temps"));
        compteur->setText(QStringLiteral("00"));
        ecoute::remplaceAuditeur(note);
        activeFenetre(fenetre);
        ailleurs->setFocus();
        QApplication::processEvents();
        nomsChanges = 0;
    }
    void TearDown() override { ecoute::remplaceAuditeur(nullptr); }

    // The events told once the counter is drawn again.
    int apresDessin()
    {
        (void)QTest::qWaitFor([&] { return nomsChanges > 0; }, 500);
        return std::exchange(nomsChanges, 0);
    }
};

} // namespace

TEST_F(CompteurLu, ANewNumberIsToldHoweverItWasSet)
{
    compteur->setText(QStringLiteral("01"));
    EXPECT_EQ(apresDessin(), 1);
    // Through the label Qt has, which no override could catch.
    static_cast<QLabel*>(compteur)->setText(QStringLiteral("02"));
    EXPECT_EQ(apresDessin(), 1);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(compteur)->text(QAccessible::Name), "Temps : 02");
    // The same number again, or a redraw, tells nothing.
    compteur->setText(QStringLiteral("02"));
    compteur->repaint();
    EXPECT_EQ(apresDessin(), 0);
}

TEST_F(CompteurLu, WhileItHasTheFocusTheNewNumberWaitsForItToLeave)
{
    compteur->setFocus();
    QApplication::processEvents();
    nomsChanges = 0;
    for (const char* n : {"01", "02", "03"})
        compteur->setText(QString::fromLatin1(n));
    EXPECT_EQ(apresDessin(), 0) << "a screen reader would say the clock at each tick";
    ailleurs->setFocus();
    EXPECT_EQ(apresDessin(), 1) << "told once, as the focus leaves";
}
