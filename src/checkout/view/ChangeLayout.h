#pragma once

#include "ui/ControlTable.h"

#include <array>

namespace tillwick {

// The change window: the payment set out as a written subtraction, the change and its bills and
// coins. Twips from the window's inner top-left corner.
inline constexpr auto ChangeLayout = [] {
    using namespace ui;
    constexpr Font Caption = {.points = 11.25};
    constexpr Font Figure = {.points = 15.75};
    return std::array{
        Control{.name = "Label1",
                .kind = Kind::Label,
                .rect = {120, 120, 1335, 255},
                .text = "Ammount Paid:",
                .font = Caption},
        Control{.name = "lblPaid",
                .kind = Kind::Label,
                .rect = {2280, 120, 2295, 375},
                .font = Figure,
                .align = Align::Right},
        Control{.name = "Label2",
                .kind = Kind::Label,
                .rect = {120, 840, 975, 255},
                .text = "Total:",
                .font = Caption},
        Control{.name = "lblTotal",
                .kind = Kind::Label,
                .rect = {2280, 720, 2295, 375},
                .font = Figure,
                .align = Align::Right},
        Control{.name = "lblOpt",
                .kind = Kind::Label,
                .rect = {120, 1320, 1695, 255},
                .text = "Optimal Change:   "},
        Control{.name = "lblChange",
                .kind = Kind::Label,
                .rect = {2280, 1320, 2295, 375},
                .font = Figure,
                .align = Align::Right},
        Control{.name = "Label3",
                .kind = Kind::Label,
                .rect = {120, 1560, 1455, 255},
                .text = "(NOTE: Prototype)"},
        Control{.name = "lstChange",
                .kind = Kind::List,
                .rect = {0, 1800, 4095, 1980},
                .background = rgb(0xC0FFC0),
                .font = {.points = 9.75, .family = "MS Sans Serif"},
                .accessibleName = "Optimal change",
                .description = "How many of each bill and coin make up the change"},
        Control{
            .name = "cmdok", .kind = Kind::Button, .rect = {4080, 1800, 615, 2055}, .text = "OK"},
    };
}();

inline constexpr int ChangeWindowWidthTwips = 4680;
inline constexpr int ChangeWindowHeightTwips = 3840;

// The minus sign before the total and the rule under the subtraction, 2 pixels wide.
struct LineEnds {
    const char* name;
    int x1, y1, x2, y2;
};
inline constexpr LineEnds ChangeLines[] = {
    {"Line1", 1800, 720, 2160, 720},
    {"Line2", 2280, 1200, 4560, 1200},
};
inline constexpr int ChangeLineWidthPixels = 2;

} // namespace tillwick
