// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/services/Services.h"

// Ends the event loop: the handler that asked returns, then nothing more of
// the game runs.
class QtFinProgramme final : public FinProgramme {
public:
    void End() override;
};
