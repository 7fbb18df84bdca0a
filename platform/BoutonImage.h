// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QPushButton>

// A command button whose face, in its palette's Button colour, carries a
// picture drawn at its own size and centred: a picture larger than the
// button shows only its middle.
class BoutonImage : public QPushButton {
    Q_OBJECT

public:
    explicit BoutonImage(const QString& caption, QWidget* parent = nullptr);

    const QPixmap& Picture() const { return m_image; }
    void setPicture(const QPixmap& image);

    // The part of the button the picture may cover: the face inside the
    // raised edge.
    QRect face() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_image;
};
