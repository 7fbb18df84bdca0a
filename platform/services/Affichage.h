// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

namespace affichage {

// Why no window can open in this environment, as one line for the player,
// or nothing when a display is there to try. Read before the application
// exists: without a display Qt would abort while starting.
std::optional<QString> manquant(const QProcessEnvironment& environnement, const QStringList& arguments);

} // namespace affichage
