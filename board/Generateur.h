// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pseudo-random generator the board is built with. Behind an interface so
// that tests can replay chosen values.
class Generateur {
public:
    virtual ~Generateur() = default;
    // Reseed from the system clock.
    virtual void Randomize() = 0;
    // The next value r, uniform, with 0 <= r < 1.
    virtual double Rnd() = 0;
};
