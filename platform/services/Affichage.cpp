// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/Affichage.h"

#include <QtGlobal>

namespace affichage {

std::optional<QString> manquant(const QProcessEnvironment& environnement, const QStringList& arguments)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // A platform chosen by hand (offscreen, vnc...) needs no display server;
    // otherwise Qt reaches X11 or Wayland through these variables.
    const bool choisie = !environnement.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty()
                         || arguments.contains(QStringLiteral("-platform"))
                         || arguments.contains(QStringLiteral("--platform"));
    if (choisie || !environnement.value(QStringLiteral("DISPLAY")).isEmpty()
        || !environnement.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty())
        return std::nullopt;
    return QStringLiteral("Aucun affichage graphique : le jeu a besoin d'une session X11 ou Wayland "
                          "(DISPLAY et WAYLAND_DISPLAY sont vides).");
#else
    Q_UNUSED(environnement);
    Q_UNUSED(arguments);
    return std::nullopt;
#endif
}

} // namespace affichage
