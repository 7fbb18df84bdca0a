// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
// The clock: one second more at each tick of Timerdem while it runs.
#include "window/TivD.h"

#include "platform/services/Conversions.h"

#include <QLabel>

#include <algorithm>
#include <cmath>
#include <limits>

void TivD::Timerdem_Timer()
{
    Timerdem.setInterval(1000);
    const std::int16_t actif = Timerdem.EnabledValeur(); // -1 while running
    const double secondes = conversions::texteEnNombre(timerr->text()).value_or(0) - actif;
    // The label holds 16-bit seconds: after 9 h 6 min 7 s it stays at
    // 32767 rather than wrap round or fail.
    const double arrondi =
        std::clamp(std::nearbyint(secondes), double(std::numeric_limits<std::int16_t>::min()),
                   double(std::numeric_limits<std::int16_t>::max()));
    timerr->setText(conversions::deuxChiffres(std::int16_t(arrondi)));
}
