// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A label that shows a number. Given an accessible name, a screen reader
// hears what it counts and still reads the number as its text.
class Compteur : public QLabel {
    Q_OBJECT

public:
    explicit Compteur(QWidget* parent = nullptr);
};
