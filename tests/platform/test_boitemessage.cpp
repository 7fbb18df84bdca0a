// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The game's message boxes, answered as a player would, offscreen: what a
// screen reader finds in each, what comes back, and what is left once
// closed.
#include "platform/services/QtBoiteMessage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// What the box on screen held when it was answered.
struct Vue {
    QPointer<QMessageBox> boite;
    QString titre;
    QString nomDuTexte; // the text's accessible name
};

// Answers the next box to show by a click on `bouton`, once it is up.
void repondra(QMessageBox::StandardButton bouton, Vue& vue)
{
    QTimer::singleShot(0, [bouton, &vue] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(boite, nullptr);
        vue.boite = boite;
        vue.titre = boite->windowTitle();
        if (const auto* texte = boite->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            vue.nomDuTexte = texte->accessibleName();
        ASSERT_NE(boite->button(bouton), nullptr);
        boite->button(bouton)->click();
    });
}

int boitesSous(const QWidget& fenetre)
{
    return static_cast<int>(fenetre.findChildren<QMessageBox*>().size());
}

} // namespace

TEST(BoiteMessage, AnswersAndSaysTheTextWithWhatItIsAbout)
{
    QWidget fenetre;
    QtBoiteMessage boites(&fenetre);
    Vue vue;

    repondra(QMessageBox::No, vue);
    EXPECT_EQ(boites.MsgBox(QStringLiteral("Quitter ?"), BoiteMessage::vbYesNo), BoiteMessage::vbNo);
    EXPECT_EQ(vue.titre, titreApplication);
    EXPECT_EQ(vue.nomDuTexte, QString()) << "a box without a description is read by its text alone";

    repondra(QMessageBox::Yes, vue);
    EXPECT_EQ(boites.MsgBox(QStringLiteral("Quitter ?"), BoiteMessage::vbYesNo), BoiteMessage::vbYes);

    repondra(QMessageBox::Ok, vue);
    EXPECT_EQ(boites.MsgBox(QStringLiteral("TU ES L'ELU !"), BoiteMessage::vbOKOnly,
                            QStringLiteral("Partie gagnée")),
              BoiteMessage::vbOK);
    EXPECT_EQ(vue.nomDuTexte, QStringLiteral("TU ES L'ELU ! Partie gagnée"));
}

// A box shown again is read by a screen reader from what it kept of the last
// showing: each message is a box never shown before, and the ones closed
// are few, hidden, and gone with the window.
TEST(BoiteMessage, EachMessageHasAFreshBoxAndFewAreKept)
{
    auto fenetre = std::make_unique<QWidget>();
    QtBoiteMessage boites(fenetre.get());
    std::vector<QPointer<QMessageBox>> vues;
    for (int i = 0; i < 30; ++i) {
        Vue vue;
        repondra(QMessageBox::Ok, vue);
        boites.MsgBox(QStringLiteral("THE OMBREL HAS YOU..."), BoiteMessage::vbOKOnly,
                      QStringLiteral("Partie perdue"));
        ASSERT_NE(vue.boite, nullptr);
        for (const QPointer<QMessageBox>& avant : vues)
            ASSERT_TRUE(avant.isNull() || avant != vue.boite)
                << "message " << i << " shown in a box already shown";
        vues.push_back(vue.boite);
    }
    const int gardees = boitesSous(*fenetre);
    EXPECT_GE(gardees, 1);
    EXPECT_LE(gardees, 10);
    for (QMessageBox* boite : fenetre->findChildren<QMessageBox*>())
        EXPECT_FALSE(boite->isVisible());

    // The window gone first, its boxes with it: the service must not free
    // them again.
    fenetre.reset();
}

TEST(BoiteMessage, WithoutAWindowTheBoxesGoWithTheService)
{
    const auto avant = QApplication::topLevelWidgets().size();
    {
        QtBoiteMessage boites;
        for (int i = 0; i < 3; ++i) {
            Vue vue;
            repondra(QMessageBox::Ok, vue);
            boites.MsgBox(QStringLiteral("TU ES L'ELU !"), BoiteMessage::vbOKOnly);
        }
    }
    EXPECT_EQ(QApplication::topLevelWidgets().size(), avant);
}
