// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts follow the player's language; the game's never change.
// This program runs with a French system locale (see CMakeLists.txt).
#include "platform/services/Traductions.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct CasLangue {
    // Becomes the suffix of the generated test's name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* nom;
    QLocale langue;
    // This label and the two below are compared whole, the & that marks the access key included,
    // and are read as UTF-8.
    const char* oui;
    const char* non;
    const char* annuler; // the first item of a text box's context menu
};

class TraductionsBoutonsStandard : public ::testing::TestWithParam<CasLangue> {};

// The box is built afresh at each call, so its labels come from the translators installed at that
// moment. Only Yes and No are added: button() gives null for any other, and text() would then be
// called on it.
QString texteBouton(QMessageBox::StandardButton bouton)
{
    QMessageBox boite;
    boite.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    return boite.button(bouton)->text();
}

QString premierItemDuMenuContextuel()
{
    QLineEdit texte;
    // The caller owns the menu Qt creates here, hence the unique_ptr.
    const std::unique_ptr<QMenu> menu(texte.createStandardContextMenu());
    // An action's text may carry its shortcut after a tab: "&Undo\tCtrl+Z" is cut to "&Undo".
    return menu->actions().value(0)->text().section(QLatin1Char('\t'), 0, 0);
}

} // namespace

TEST_P(TraductionsBoutonsStandard, SpeakTheLanguageOfTheLocale)
{
    const CasLangue& cas = GetParam();
    // Held in a variable until the test ends, since the translation lasts only as long as this
    // result.
    const auto traductions = traductions::installeQt(cas.langue);
    EXPECT_EQ(texteBouton(QMessageBox::Yes), QString::fromUtf8(cas.oui));
    EXPECT_EQ(texteBouton(QMessageBox::No), QString::fromUtf8(cas.non));
    EXPECT_EQ(premierItemDuMenuContextuel(), QString::fromUtf8(cas.annuler));
}

INSTANTIATE_TEST_SUITE_P(
    Table, TraductionsBoutonsStandard,
    ::testing::Values(
        CasLangue{"fr_FR", QLocale(QLocale::French, QLocale::France), "&Oui", "&Non", "&Annuler"},
        CasLangue{"fr_CA", QLocale(QLocale::French, QLocale::Canada), "&Oui", "&Non", "&Annuler"},
        CasLangue{"C", QLocale::c(), "&Yes", "&No", "&Undo"},
        CasLangue{"en_US", QLocale(QLocale::English, QLocale::UnitedStates), "&Yes", "&No", "&Undo"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Traductions, EnglishNeedsNoTranslatorAndFrenchDoes)
{
    EXPECT_EQ(traductions::installeQt(QLocale::c()), nullptr);
    EXPECT_NE(traductions::installeQt(QLocale(QLocale::French, QLocale::France)), nullptr);
}

TEST(Traductions, ByDefaultFollowTheSystemLocale)
{
    ASSERT_EQ(QLocale::system().language(), QLocale::French) << "run with LANG=fr_FR.UTF-8";
    const auto traductions = traductions::installeQt();
    EXPECT_EQ(texteBouton(QMessageBox::Yes), QStringLiteral("&Oui"));
}

TEST(Traductions, RemovedWithTheTranslator)
{
    // The result is not kept, so it is destroyed at the end of this statement, and the box built
    // next is back to English.
    traductions::installeQt(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(texteBouton(QMessageBox::Yes), QStringLiteral("&Yes"));
}
