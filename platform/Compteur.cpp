// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Compteur.h"

#include "Accessibles.h"

Compteur::Compteur(QWidget* parent)
    : QLabel(parent)
{
    accessibles::installe();
}
