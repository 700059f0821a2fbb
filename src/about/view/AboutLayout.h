#pragma once

#include "ui/ControlTable.h"

#include <array>

namespace tillwick::about {

// The About window: inner size, the place of its inner top-left corner on the screen, and its
// controls, all in twips.
inline constexpr int AboutWidth = 5730;
inline constexpr int AboutHeight = 3555;
inline constexpr int AboutLeft = 2340;
inline constexpr int AboutTop = 1935;

inline constexpr ui::Colour AboutBlack = ui::rgb(0x000000);

inline constexpr char AboutDescription[] =
    "Tillwick is a simple cash register for people who have none: start it on a laptop at a "
    "bake sale, a school fair or a garage sale and ring up the sales. Suggestions and comments "
    "are welcome by e-mail to tillwick@example.com.";

inline constexpr char AboutDisclaimer[] =
    "Tillwick comes with no warranty of any kind. Check the totals and the change it shows "
    "before you rely on them.";

// The title's and version's texts are set when the window opens.
inline constexpr std::array<ui::Control, 7> AboutControls{{
    {.name = "picIcon",
     .kind = ui::Kind::Picture,
     .rect = {240, 240, 540, 540},
     .accessibleName = "Tillwick icon",
     .description = "The program's icon: a small cash register"},
    {.name = "lblTitle",
     .kind = ui::Kind::Label,
     .rect = {1050, 240, 3885, 480},
     .foreground = AboutBlack,
     .font = {.points = 14, .bold = true}},
    {.name = "lblVersion", .kind = ui::Kind::Label, .rect = {1050, 780, 3885, 225}},
    {.name = "lblDescription",
     .kind = ui::Kind::Label,
     .rect = {1050, 1125, 3885, 1170},
     .text = AboutDescription,
     .foreground = AboutBlack},
    {.name = "lblDisclaimer",
     .kind = ui::Kind::Label,
     .rect = {255, 2625, 3870, 825},
     .text = AboutDisclaimer,
     .foreground = AboutBlack,
     .align = ui::Align::Centre},
    {.name = "cmdOK", .kind = ui::Kind::Button, .rect = {4245, 2625, 1260, 345}, .text = "OK"},
    {.name = "cmdSysInfo",
     .kind = ui::Kind::Button,
     .rect = {4260, 3075, 1245, 345},
     .text = "&System Info..."},
}};

// The etched separator: a grey line with a white one under it.
struct AboutLine {
    QPoint from;
    QPoint to;
    int widthPixels;
    std::uint32_t rgb;
};
inline constexpr std::array<AboutLine, 2> AboutSeparator{{
    {{90, 2445}, {5654, 2445}, 1, 0x808080},
    {{105, 2460}, {5654, 2460}, 2, 0xFFFFFF},
}};

} // namespace tillwick::about
