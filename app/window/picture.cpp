// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#include "picture.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

using namespace Qt::StringLiterals;

Picture::Picture(QImage image, QWidget *parent)
    : QWidget(parent)
    , image(std::move(image))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage Picture::blocks(const QImage &image, int factor)
{
    return image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void Picture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Without smoothing the painter scales by nearest neighbour, straight to device pixels.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), image);
}

QImage Picture::read(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = u"the picture %1 is missing"_s.arg(path);
        return {};
    }
    QByteArray data = file.readAll();
    if (!data.startsWith("BM") || data.size() < 6) {
        *error = u"the picture %1 is not a BMP file"_s.arg(path);
        return {};
    }
    // Qt reads a truncated BMP without complaint and makes up the missing rows, so the length
    // that the file's header gives is checked first.
    const auto length = qFromLittleEndian<quint32>(data.constData() + 2);
    if (length != quint32(data.size())) {
        *error = u"the picture %1 is damaged: it has %2 bytes instead of %3"_s.arg(path)
                     .arg(data.size())
                     .arg(length);
        return {};
    }

    // Told the format, the reader goes straight to Qt's own BMP decoder.
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull()) {
        *error = u"the picture %1 cannot be read: %2"_s.arg(path, reader.errorString());
        return {};
    }
    if (image.size() != QSize(16, 16)) {
        *error = u"the picture %1 is %2 × %3 pixels instead of 16 × 16"_s.arg(path)
                     .arg(image.width())
                     .arg(image.height());
        return {};
    }
    return image;
}
