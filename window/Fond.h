// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The client area of the main window: black, with the backdrop picture at
// its own size from the top-left corner, neither stretched nor tiled.
class Fond : public QWidget {
    Q_OBJECT

public:
    explicit Fond(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
