// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QWidget>

// A picture control: a small picture stretched over its whole area, each source pixel drawn as a
// sharp block at any device pixel ratio, edge to edge.
class Picture : public QWidget
{
    Q_OBJECT

public:
    Picture(QImage image, QWidget *parent);

    // Reads one of the game's pictures, a 16 × 16 BMP file. On failure returns a null image and
    // says why in error.
    static QImage read(const QString &path, QString *error);

    // Whether the picture is shown in its window, also while the window itself is not on screen.
    bool isShown() const { return isVisibleTo(window()); }

    const QImage &picture() const { return image; }

    // The picture scaled up by a whole factor, each source pixel a sharp square block.
    static QImage blocks(const QImage &image, int factor);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage image;
};
