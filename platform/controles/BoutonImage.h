// SPDX-FileCopyrightText: 2026 Vesk Ombrel
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QPushButton>

#include <functional>

// A command button whose face, in its palette's Button colour, carries a
// picture drawn at its own size and centred: a picture larger than the
// button shows only its middle.
class BoutonImage : public QPushButton {
    Q_OBJECT

public:
    explicit BoutonImage(const QString& caption, QWidget* parent = nullptr);

    const QPixmap& Picture() const { return m_image; }
    void setPicture(const QPixmap& image);
    // Where the picture comes from on a screen of `ratio` device pixels to
    // the pixel, asked at each paint there: a picture drawn for that screen
    // is shown one pixel to a device pixel. Without it, the picture above
    // is enlarged.
    using PicturePourEcran = std::function<QPixmap(double ratio)>;
    void setPicturePourEcran(PicturePourEcran source);

    // The part of the button the picture may cover: the face inside the
    // raised edge.
    QRect face() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_image;
    PicturePourEcran m_pourEcran;
};
