// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The width a window needs for Qt's own title bar, on Wayland, to show its
// whole title: checked against the bar laid out pixel by pixel, whatever
// the application's font.
#include "platform/ecran/TitreEntier.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QString>

#include <gtest/gtest.h>

namespace {

// Qt's title bar as the player sees it, the window `largeur` pixels wide:
// a border of 3 pixels each side, then on the left 5, the 22-pixel icon
// and 5; on the right three 18-pixel buttons 5 apart, 8 from the edge, and
// 5 before them. The title is centred by its width in the application's
// font and drawn at 14 pixels, so the two widths differ.
bool titreEntier(const QString& titre, int largeur)
{
    const double barre = largeur + 2 * 3;
    QFont police = QGuiApplication::font();
    const double centre = QFontMetricsF(police).horizontalAdvance(titre);
    police.setPixelSize(14);
    const double dessin = QFontMetricsF(police).horizontalAdvance(titre);
    const double debut = (barre - centre) / 2;
    return debut >= 3 + 5 + 22 + 5 && debut + dessin <= barre - (5 + 3 * 18 + 2 * 5 + 8);
}

} // namespace

TEST(TitreEntier, TheWidthShowsTheWholeTitleWithTwoPixelsToSpareAtMost)
{
    const QFont avant = QGuiApplication::font();
    // Smaller than the bar's 14 pixels, the bar's own, and much larger: then
    // the title, centred by its larger width, runs into the icon first.
    for (const int pixels : {9, 14, 40}) {
        QFont police = avant;
        police.setPixelSize(pixels);
        QGuiApplication::setFont(police);
        for (const QString& titre :
             {QStringLiteral("Vesk Ombrel Demineur"), QStringLiteral("Niveau Perso - Vesk Ombrel Demineur"),
              QStringLiteral("W"), QString()}) {
            SCOPED_TRACE(testing::Message()
                         << "\"" << titre.toStdString() << "\", font of " << pixels << " px");
            const int largeur = titre::largeurPourTitre(titre);
            EXPECT_TRUE(titreEntier(titre, largeur)) << largeur << " pixels";
            EXPECT_FALSE(titreEntier(titre, largeur - 3)) << largeur << " pixels";
        }
    }
    QGuiApplication::setFont(avant);
}
