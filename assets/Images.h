// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The pictures compiled into the program, by resource path.
namespace images {

inline const QString fond = QStringLiteral(":/images/fond.png");
inline const QString bouton = QStringLiteral(":/images/bouton.png");
inline const QString icone = QStringLiteral(":/images/icone.png");

// The backdrop and the button's picture for a screen of `ratio` device
// pixels to the pixel: at 1 the files above, as they are; at any other
// ratio drawn for it by the code that drew the files, once, then kept, so
// that at 125 %, 150 % or 200 % every device pixel is drawn, not enlarged.
QPixmap fondPour(double ratio);
QPixmap boutonPour(double ratio);

// The window icon with all its sizes, for the title bar, the task bar and
// the desktop, at the sizes they ask for on screens of 100 % to 300 %.
QIcon iconeFenetre();

} // namespace images
