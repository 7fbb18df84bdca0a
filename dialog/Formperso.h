// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Memoire.h"
#include "board/Module1.h"
#include "platform/services/Services.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

// The custom level dialog: the player types the rows, columns and mines of
// the custom board. "Confirmer" stores them in the board model once all
// three are acceptable; closing by the frame stores nothing. It is built
// afresh at each opening, so it always opens on "9", "9" and "10".
class Formperso : public QDialog {
    Q_OBJECT

public:
    // Bytes the machine can still give, or nothing when it cannot tell.
    using MesureMemoire = memoire::Mesure;

    Formperso(Module1& module, BoiteMessage& boite, QWidget* parent = nullptr,
              MesureMemoire memoireLibre = memoire::disponible);
    ~Formperso() override;

    // The controls, named as in the dialog's design.
    QLineEdit* nbl;
    QLineEdit* nbc;
    QLineEdit* m;
    QLabel* Ligne;
    QLabel* colonne;
    QLabel* Mine;
    QPushButton* confirm;

    void Form_Load();
    void confirm_Click();

    // What a game needs per cell at most (CoutPartie.h).
    static const std::int64_t octetsParCase;

    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void construitControles();
    void refuse(QLineEdit* boite, const QString& message);
    void centreSurProprietaire();

    Module1& m_module;
    BoiteMessage& m_boite;
    MesureMemoire m_memoireLibre;
};
