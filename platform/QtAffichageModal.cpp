/*
 * Runs a dialog through QDialog::exec, returning once it closes.
 */
#include "QtAffichageModal.h"

#include <QDialog>

void QtAffichageModal::montreModal(QDialog& dialogue)
{
    dialogue.exec();
}
