// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#include "pixels.h"

// Scales the logical area by the shot's ratio, since pixel() counts device pixels, then copies one
// unblended pixel per block.
QImage blockCentres(const QImage &shot, QRect area)
{
    const qreal ratio = shot.devicePixelRatio();
    const QRectF device(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio);
    QImage centres(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y) {
        // The added half aims mid-block: at ratio 1, an area 33 wide from 232 is read at columns
        // 233 to 263.
        for (int x = 0; x < 16; ++x)
            centres.setPixel(x, y,
                shot.pixel(int(device.left() + (x + 0.5) * device.width() / 16),
                    int(device.top() + (y + 0.5) * device.height() / 16)));
    }
    return centres;
}
