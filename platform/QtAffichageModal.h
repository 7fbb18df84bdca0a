#pragma once

#include "Services.h"

// Shows a dialog with its own event loop, as QDialog::exec does.
class QtAffichageModal final : public AffichageModal {
public:
    void montreModal(QDialog& dialogue) override;
};
