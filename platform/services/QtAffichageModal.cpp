// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/QtAffichageModal.h"

#include <QDialog>

void QtAffichageModal::montreModal(QDialog& dialogue)
{
    dialogue.exec();
}
