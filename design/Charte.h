// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>

class Grille;
class QAbstractButton;
class QLabel;
class QPainter;
class QRect;

// The look the game's design fixes, in one place for both windows: its
// colours, its one typeface, how its labels and buttons are dressed, the
// grid's colours and the backdrop. The windows take every colour and font
// of their controls from here.
namespace charte {

inline const QColor noir(0, 0, 0);
// The main window's boxes, button and cells.
inline const QColor vertVif(0, 255, 0);
// The custom level dialog's label text and button.
inline const QColor vertMoyen(0, 192, 0);
// The grid's highlight: the cell the game wrote last, where an uncovering
// ended.
inline const QColor vertSelection(0, 128, 64);

// Bold Arial: the design's only typeface.
QFont arialGras(double points);

// A label: an opaque ground, its text from the top-left corner, no border,
// in bold Arial. A colour left invalid is the system's: the button face for
// the ground, the button text for the text.
struct StyleEtiquette {
    QColor fond;
    QColor texte;
    double points;
};
inline const StyleEtiquette compteurMines{vertVif, noir, 20.25}; // nbmine
inline const StyleEtiquette horloge{vertVif, QColor(), 20.25};   // timerr
inline const StyleEtiquette credits{QColor(), QColor(), 8.25};   // Label1
inline const StyleEtiquette etiquettePerso{noir, vertMoyen, 12}; // Ligne, colonne, Mine
void habille(QLabel& label, const StyleEtiquette& style);

// A command button whose face is drawn in its own colour.
struct StyleBouton {
    QColor face;
    double points;
};
inline const StyleBouton boutonNouvellePartie{vertVif, 14.25}; // icon
inline const StyleBouton boutonConfirmer{vertMoyen, 12};       // confirm
void habille(QAbstractButton& bouton, const StyleBouton& style);

// The board's grid: green cells with black text in bold Arial 11.25, the
// highlight darker, the lines and the area past the cells black.
void habille(Grille& grille);

// The backdrop of both windows: the picture at its own size from the
// top-left corner, neither stretched nor tiled, over `sol` wherever the
// zone reaches past it.
void peintFond(QPainter& peintre, const QRect& zone, const QColor& sol);

} // namespace charte
