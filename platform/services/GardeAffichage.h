// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// While the application starts: a display that is named but cannot be
// opened (a server gone, a session without rights) makes Qt abort. While a
// guard lives, that failure instead ends the program with one line for the
// player and a failure status. Qt's own warnings still go where they went.
class GardeAffichage {
public:
    GardeAffichage();
    ~GardeAffichage();
    GardeAffichage(const GardeAffichage&) = delete;
    GardeAffichage& operator=(const GardeAffichage&) = delete;

private:
    QtMessageHandler m_precedent;
};
