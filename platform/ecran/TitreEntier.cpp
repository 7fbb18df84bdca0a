// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ecran/TitreEntier.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

// Qt's Wayland title bar: three buttons of 18 pixels, 5 apart and 8 from
// the right edge, and 5 more before the title; on the left the 3-pixel
// border, 5, the 22-pixel icon and 5. Its border is 3 pixels each side.
constexpr double aDroite = 3 * 18 + 2 * 5 + 8 + 5;
constexpr double aGauche = 3 + 5 + 22 + 5;
constexpr int bords = 2 * 3;
// A pixel or two of room, for the rounding of the text's position.
constexpr int jeu = 2;

bool surWayland()
{
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

bool barreDeQt(const QWidget& fenetre)
{
    // Where the compositor draws the frame, Qt leaves no margin for one.
    const QWindow* w = fenetre.windowHandle();
    return surWayland() && w && w->frameMargins().top() > 0;
}

void elargit(QWidget& fenetre)
{
    if (!barreDeQt(fenetre))
        return;
    const int voulue = titre::largeurPourTitre(fenetre.windowTitle());
    if (fenetre.width() >= voulue)
        return;
    // A message box fixes its own size: it is fixed again, wider.
    if (fenetre.minimumWidth() == fenetre.maximumWidth())
        fenetre.setFixedWidth(voulue);
    else
        fenetre.setMinimumWidth(voulue);
    fenetre.resize(voulue, fenetre.height());
}

// Qt 6.8 makes its Wayland title bar only once the compositor has first
// configured the window, after it is shown: until then the window has no
// frame, and whose title bar it will have is not known. Such a window is
// widened when it is first exposed, its title bar made.
class ALExposition : public QObject {
public:
    static constexpr const char* nom = "titre::ALExposition";

    explicit ALExposition(QWidget& fenetre)
        : QObject(&fenetre)
        , m_fenetre(fenetre)
    {
        setObjectName(QLatin1String(nom));
    }

protected:
    bool eventFilter(QObject* objet, QEvent* event) override
    {
        if (event->type() == QEvent::Expose) {
            objet->removeEventFilter(this);
            deleteLater();
            elargit(m_fenetre);
        }
        return false;
    }

private:
    QWidget& m_fenetre;
};

} // namespace

int titre::largeurPourTitre(const QString& titre)
{
    // The title bar centres the title by its width in the application's
    // font, then draws it at 14 pixels; both widths count.
    QFont police = QGuiApplication::font();
    const double centre = QFontMetricsF(police).horizontalAdvance(titre);
    police.setPixelSize(14);
    const double dessin = QFontMetricsF(police).horizontalAdvance(titre);
    // Starting at (L - centre) / 2, it must end before L - aDroite and
    // start after aGauche, L being the width with the borders.
    const double totale = std::max(2 * (dessin + aDroite) - centre, centre + 2 * aGauche);
    return int(std::ceil(totale)) - bords + jeu;
}

void titre::entier(QWidget& fenetre)
{
    QWindow* w = fenetre.windowHandle();
    if (!surWayland() || !w)
        return;
    if (w->frameMargins().top() == 0 && !w->isExposed()) {
        if (!fenetre.findChild<QObject*>(QLatin1String(ALExposition::nom), Qt::FindDirectChildrenOnly))
            w->installEventFilter(new ALExposition(fenetre));
        return;
    }
    elargit(fenetre);
}
