// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <cstdint>

namespace tillwick::ui {

// An RGB colour written as in the layout tables (0xC0FFC0); `set` is false for the control's
// own default colour.
struct Colour {
    bool set = false;
    std::uint32_t rgb = 0;
};
constexpr Colour rgb(std::uint32_t value) {
    return Colour{true, value};
}

// The program's colours, named once for every window.
inline constexpr Colour Black = rgb(0x000000);
inline constexpr Colour White = rgb(0xFFFFFF);
inline constexpr Colour DarkGrey = rgb(0x404040);
inline constexpr Colour Grey = rgb(0x808080);
inline constexpr Colour Silver = rgb(0xC0C0C0);
inline constexpr Colour LightGrey = rgb(0xE0E0E0);
inline constexpr Colour Navy = rgb(0x000080);
inline constexpr Colour DarkBlue = rgb(0x0000C0);
inline constexpr Colour LightBlue = rgb(0x8080FF);
inline constexpr Colour Lavender = rgb(0xC0C0FF);
inline constexpr Colour LightGreen = rgb(0xC0FFC0);
inline constexpr Colour LightYellow = rgb(0xFFFFC0);
inline constexpr Colour Peach = rgb(0xFFE0C0);
inline constexpr Colour Pink = rgb(0xFFC0C0);
// A button's frame, and the frame of the button that has the focus.
inline constexpr Colour ButtonEdge = rgb(0x606060);
inline constexpr Colour FocusRing = rgb(0x1C4FB0);

inline QColor toQColor(Colour colour) {
    return QColor::fromRgb(colour.rgb);
}

} // namespace tillwick::ui
