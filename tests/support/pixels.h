// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRect>

// What a screenshot shows at the centre of each of the 16 × 16 blocks that a picture control's
// area (in logical pixels) is cut into, as a 16 × 16 image.
QImage blockCentres(const QImage &shot, QRect area);
