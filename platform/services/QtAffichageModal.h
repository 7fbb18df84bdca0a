// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/services/Services.h"

// Shows a dialog with its own event loop, as QDialog::exec does.
class QtAffichageModal final : public AffichageModal {
public:
    void montreModal(QDialog& dialogue) override;
};
