// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QSize>

namespace tillwick::ui {

// Window layouts are given in twips (1440 to the inch); at 96 dpi 15 twips make one pixel.
// This is the only place where twips are rounded to pixels.
constexpr int TwipsPerPixel = 15;

constexpr int pixels(int twips) {
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct TwipSize {
    int width = 0;
    int height = 0;
};

constexpr QRect toPixels(TwipRect r) {
    return QRect(pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height));
}
constexpr QSize toPixels(TwipSize s) {
    return QSize(pixels(s.width), pixels(s.height));
}

} // namespace tillwick::ui
