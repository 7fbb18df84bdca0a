// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

// The pictures compiled into the program, by resource path.
namespace images {

inline const QString fond = QStringLiteral(":/images/fond.png");
inline const QString bouton = QStringLiteral(":/images/bouton.png");
inline const QString icone = QStringLiteral(":/images/icone.png");

// The window icon with all its sizes, for the title bar, the task bar and
// the desktop.
QIcon iconeFenetre();

} // namespace images
