#include "picture.h"

#include <QPainter>

Picture::Picture(const QImage &image, QWidget *parent)
    : QWidget(parent)
    , image(image)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (image.isNull()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // Without smoothing the painter scales by nearest neighbour, straight to device pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), image);
}
