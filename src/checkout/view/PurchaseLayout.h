#pragma once

#include "ui/ControlTable.h"

#include <array>

namespace tillwick {

// The controls of the Purchase tab, in twips relative to the tab control.
inline constexpr auto PurchaseLayout = [] {
    using namespace ui;
    constexpr Colour Pink = rgb(0xFFC0C0);
    constexpr Colour Peach = rgb(0xFFE0C0);
    constexpr Colour LightGreen = rgb(0xC0FFC0);
    constexpr Colour LightYellow = rgb(0xFFFFC0);
    constexpr Colour Lavender = rgb(0xC0C0FF);
    constexpr Colour DarkBlue = rgb(0x0000C0);
    constexpr Colour DarkGrey = rgb(0x404040);
    constexpr Colour LightGrey = rgb(0xE0E0E0);
    return std::array{
        Control{.name = "Image1", .kind = Kind::Picture, .rect = {480, 480, 8280, 660}},

        // Ringing up
        Control{.name = "Label17",
                .kind = Kind::Label,
                .rect = {120, 960, 1335, 255},
                .text = "Barcode Entry:"},
        Control{.name = "txtPurchase",
                .kind = Kind::TextBox,
                .rect = {120, 1200, 3615, 675},
                .background = Pink,
                .font = {.points = 24},
                .align = Align::Centre,
                .maxLength = 3,
                .filter = KeyFilter::DigitsOnly},
        Control{.name = "cmdEnter",
                .kind = Kind::Button,
                .rect = {3840, 1080, 1815, 855},
                .text = "Enter",
                .background = Peach,
                .font = {.points = 11.25}},
        Control{.name = "Label11",
                .kind = Kind::Label,
                .rect = {120, 1920, 1335, 255},
                .text = "Current Purchase:"},
        Control{.name = "lstGrocName",
                .kind = Kind::List,
                .rect = {120, 2160, 2775, 3810},
                .background = LightGreen,
                .foreground = DarkBlue},
        Control{.name = "lstGrocPrice",
                .kind = Kind::List,
                .rect = {2880, 2160, 1455, 3390},
                .background = Lavender,
                .foreground = DarkBlue},
        Control{.name = "cmdDeleteRec",
                .kind = Kind::Button,
                .rect = {2880, 5520, 1455, 450},
                .text = "Delete Selected",
                .background = Pink},
        Control{.name = "Label12",
                .kind = Kind::Label,
                .rect = {120, 6480, 975, 375},
                .text = "Total   x",
                .font = {.points = 9.75}},
        Control{.name = "txtTax",
                .kind = Kind::TextBox,
                .rect = {885, 6465, 375, 315},
                .text = "8",
                .background = DarkGrey,
                .foreground = LightGrey,
                .align = Align::Right,
                .filter = KeyFilter::DigitsAndPoint},
        Control{.name = "Label13",
                .kind = Kind::Label,
                .rect = {1335, 6480, 735, 255},
                .text = "% Tax =",
                .font = {.points = 9.75}},
        Control{.name = "txtTotal",
                .kind = Kind::TextBox,
                .rect = {2160, 6240, 2175, 555},
                .text = "0.0",
                .background = DarkGrey,
                .foreground = LightGrey,
                .font = {.points = 18},
                .align = Align::Right,
                .readOnly = true},
        Control{.name = "Label16",
                .kind = Kind::Label,
                .rect = {120, 6840, 2655, 255},
                .text = "(Note: Tax Saved with Inventory)"},

        // Tendering
        Control{.name = "cmdDone",
                .kind = Kind::Button,
                .rect = {5640, 1080, 1815, 855},
                .text = "Done",
                .background = LightYellow,
                .font = {.points = 11.25}},
        Control{.name = "cmdNew",
                .kind = Kind::Button,
                .rect = {7440, 1080, 1815, 855},
                .text = "New",
                .background = LightGreen,
                .font = {.points = 11.25}},
        Control{.name = "lblTender",
                .kind = Kind::Label,
                .rect = {4560, 2040, 1695, 255},
                .text = "Final Tender:"},
        Control{.name = "txtTender",
                .kind = Kind::TextBox,
                .rect = {4560, 2280, 4695, 1200},
                .background = LightGreen,
                .font = {.points = 48},
                .align = Align::Right,
                .readOnly = true},
        Control{.name = "lblSpecial",
                .kind = Kind::Label,
                .rect = {4560, 3600, 3135, 255},
                .text = "Special Modifications To Total (coupons) :"},
        Control{.name = "cmdSubtract",
                .kind = Kind::Button,
                .rect = {4560, 3840, 2415, 615},
                .text = "Subtract from Total",
                .background = LightYellow,
                .font = {.points = 9.75}},
        Control{.name = "cmdAddTotal",
                .kind = Kind::Button,
                .rect = {6960, 3840, 2295, 615},
                .text = "Add to Total",
                .background = Peach,
                .font = {.points = 9.75}},
        Control{.name = "lblChange",
                .kind = Kind::Label,
                .rect = {4560, 4560, 2895, 255},
                .text = "Ammount Paid (Do Not Type '$') :"},
        Control{.name = "txtPaid",
                .kind = Kind::TextBox,
                .rect = {4560, 4800, 3615, 1215},
                .background = Lavender,
                .font = {.points = 48},
                .align = Align::Right,
                .filter = KeyFilter::DigitsAndPoint},
        Control{.name = "cmdChange",
                .kind = Kind::Button,
                .rect = {8160, 4800, 1095, 1215},
                .text = "Compute Change",
                .background = Pink,
                .font = {.points = 12}},
        Control{
            .name = "Label18",
            .kind = Kind::Label,
            .rect = {4680, 6120, 4455, 855},
            .text =
                "Click Done When All Items Have Been Entered Then Click New When Transaction Is "
                "Complete.",
            .font = {.points = 12},
            .align = Align::Centre},
    };
}();

// The tab control's full area, which the page covers.
inline constexpr int PurchasePageWidthTwips = 9375;
inline constexpr int PurchasePageHeightTwips = 7095;

} // namespace tillwick
