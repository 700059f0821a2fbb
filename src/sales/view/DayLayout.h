// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/ControlTable.h"

namespace tillwick::layout {

using namespace ui;

namespace day {

// Bold, for the day's heading at the top and for the heading over the count of the drawer. The
// other fonts share its size and differ only in weight.
inline constexpr Font Heading = {.points = 9.75, .bold = true};
// Plain weight, for the drawer's figures that follow the day: float, cash taken, paid in, paid
// out, voided, card and taken. Each figure sits right-aligned in the box beside its caption.
inline constexpr Font Figure = {.points = 9.75};
// Bold again, for the figures the close is judged on: the expected cash, the counted cash and the
// difference between them. They stand out from the plain figures in the rows around them.
inline constexpr Font Result = {.points = 9.75, .bold = true};

// "Sales of the Day": the day's sales and the commands on them at the top, the drawer's figures
// below, then the count of the drawer and the close, and at the foot the page of a day or a
// span. Twips from the window's inner top-left corner.
// clang-format off
inline constexpr Control Controls[] = {
    label ("lblDay",        {120,  120,  7200, 255}).font(Heading),
    button("cmdVoid",       {7440, 480,  1440, 375}, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Void Sale")).speaks(nullptr, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Voids the selected sale, with a reason: it stays in the record and leaves the takings")),
    button("cmdFloat",      {7440, 960,  1440, 375}, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Opening Float")).speaks(nullptr, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "The cash in the drawer at the start of the day")),
    button("cmdPayIn",      {7440, 1440, 1440, 375}, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Pay In")).speaks(nullptr, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Money put into the drawer, with a reason")),
    button("cmdPayOut",     {7440, 1920, 1440, 375}, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Pay Out")).speaks(nullptr, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Money taken out of the drawer, with a reason")),
    // Shown only while receipts are on.
    button("cmdReceipt",    {7440, 2400, 1440, 375}, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Print Receipt")).speaks(nullptr, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Prints the selected sale's receipt again, marked as a copy (F8 prints the last sale's)")),

    label ("Label1",        {120,  3480, 1080, 255}, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Float:")),
    label ("lblFloat",      {1200, 3480, 1200, 255}).font(Figure).rightAligned(),
    label ("Label2",        {2640, 3480, 1200, 255}, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Cash taken:")),
    label ("lblCash",       {3840, 3480, 1200, 255}).font(Figure).rightAligned(),
    label ("Label3",        {5280, 3480, 960,  255}, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Paid in:")),
    label ("lblPaidIn",     {6240, 3480, 1080, 255}).font(Figure).rightAligned(),
    label ("Label4",        {120,  3780, 1080, 255}, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Paid out:")),
    label ("lblPaidOut",    {1200, 3780, 1200, 255}).font(Figure).rightAligned(),
    label ("Label5",        {2640, 3780, 1200, 255}, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Voided:")),
    label ("lblVoided",     {3840, 3780, 1200, 255}).font(Figure).rightAligned(),
    label ("Label6",        {5280, 3780, 960,  255}, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Expected:")),
    label ("lblExpected",   {6240, 3780, 1080, 255}).font(Result).rightAligned(),
    label ("Label23",       {7380, 3480, 660,  255}, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Card:")),
    label ("lblCard",       {8040, 3480, 840,  255}).font(Figure).rightAligned(),
    label ("Label24",       {7380, 3780, 660,  255}, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Taken:")),
    label ("lblTaken",      {8040, 3780, 840,  255}).font(Figure).rightAligned(),

    label ("Label7",        {120,  4200, 7200, 255}, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Count the drawer: how many of each bill and coin, or the total")).font(Heading),
    label ("Label10",       {120,  4500, 1320, 255}, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Hundreds")),
    label ("Label11",       {1560, 4500, 1320, 255}, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Fifties")),
    label ("Label12",       {3000, 4500, 1320, 255}, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Twenties")),
    label ("Label13",       {4440, 4500, 1320, 255}, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Tens")),
    label ("Label14",       {5880, 4500, 1320, 255}, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Fives")),
    textBox("txtHundreds",  {120,  4740, 1320, 315}).rightAligned().maxLength(6).filter(KeyFilter::DigitsOnly).speaks(QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Hundreds"), QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "How many hundred-dollar bills are in the drawer")),
    textBox("txtFifties",   {1560, 4740, 1320, 315}).rightAligned().maxLength(6).filter(KeyFilter::DigitsOnly).speaks(QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Fifties"), QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "How many fifty-dollar bills are in the drawer")),
    textBox("txtTwenties",  {3000, 4740, 1320, 315}).rightAligned().maxLength(6).filter(KeyFilter::DigitsOnly).speaks(QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Twenties"), QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "How many twenty-dollar bills are in the drawer")),
    textBox("txtTens",      {4440, 4740, 1320, 315}).rightAligned().maxLength(6).filter(KeyFilter::DigitsOnly).speaks(QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Tens"), QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "How many ten-dollar bills are in the drawer")),
    textBox("txtFives",     {5880, 4740, 1320, 315}).rightAligned().maxLength(6).filter(KeyFilter::DigitsOnly).speaks(QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Fives"), QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "How many five-dollar bills are in the drawer")),
    label ("Label15",       {120,  5160, 1320, 255}, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Ones")),
    label ("Label16",       {1560, 5160, 1320, 255}, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Quarters")),
    label ("Label17",       {3000, 5160, 1320, 255}, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Dimes")),
    label ("Label18",       {4440, 5160, 1320, 255}, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Nickels")),
    label ("Label19",       {5880, 5160, 1320, 255}, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Pennies")),
    textBox("txtOnes",      {120,  5400, 1320, 315}).rightAligned().maxLength(6).filter(KeyFilter::DigitsOnly).speaks(QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Ones"), QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "How many one-dollar bills are in the drawer")),
    textBox("txtQuarters",  {1560, 5400, 1320, 315}).rightAligned().maxLength(6).filter(KeyFilter::DigitsOnly).speaks(QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Quarters"), QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "How many quarters are in the drawer")),
    textBox("txtDimes",     {3000, 5400, 1320, 315}).rightAligned().maxLength(6).filter(KeyFilter::DigitsOnly).speaks(QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Dimes"), QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "How many dimes are in the drawer")),
    textBox("txtNickels",   {4440, 5400, 1320, 315}).rightAligned().maxLength(6).filter(KeyFilter::DigitsOnly).speaks(QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Nickels"), QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "How many nickels are in the drawer")),
    textBox("txtPennies",   {5880, 5400, 1320, 315}).rightAligned().maxLength(6).filter(KeyFilter::DigitsOnly).speaks(QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Pennies"), QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "How many pennies are in the drawer")),
    label ("Label20",       {7440, 4500, 1440, 255}, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Or the total:")),
    textBox("txtCounted",   {7440, 4740, 1440, 315}).rightAligned().maxLength(12).filter(KeyFilter::DigitsAndPoint).speaks(QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Counted total"), QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "The cash counted in the drawer, typed as one amount instead of the count of each bill and coin")),

    label ("Label8",        {120,  5940, 1080, 255}, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Counted:")),
    label ("lblCounted",    {1200, 5940, 1200, 255}).font(Result).rightAligned(),
    label ("Label9",        {2640, 5940, 1200, 255}, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Difference:")),
    label ("lblDifference", {3840, 5940, 3480, 255}).font(Result),
    button("cmdCloseDay",   {7440, 5400, 1440, 735}, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Close the Day")).speaks(nullptr, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Writes the count to the record and closes the day; its page is final")),

    label ("Label21",       {120,  6600, 1080, 255}, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Page from:")),
    label ("Label22",       {2880, 6600, 360,  255}, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "to:")),
    button("cmdPage",       {5520, 6540, 1440, 375}, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Open Page")).speaks(nullptr, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Writes the page of the day, or of the days from the first date to the second, and opens it")),
    button("cmdSettings",   {7440, 6540, 1440, 375}, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "Settings...")).speaks(nullptr, QT_TRANSLATE_NOOP("tillwick::sales::DayWindow", "The currency, the notes and coins in the drawer, cash rounding and the language (F10)")),
};

// Two grey rules across the window, each at a single height. The one at 4080 twips falls between
// the drawer's figures, whose rows are at 3480 and 3780, and the count heading at 4200. The one at
// 6420 falls below the Counted row at 5940 and the Close button, which ends at 5400 + 735 = 6135,
// and above the page row at 6540.
inline constexpr Line Lines[] = {
    {"Line1", 120, 4080, 8880, 4080, 1, Grey},
    {"Line2", 120, 6420, 8880, 6420, 1, Grey},
};
// clang-format on

// The controls the layout builder does not make: the list of the day's sales and the two dates
// of the page.
inline constexpr TwipRect SalesRect = {120, 480, 7200, 2880};
// Starts at 1200, where the "Page from:" caption ends (120 + 1080). It is 1560 wide and so ends at
// 2760, which is 120 before the "to:" caption at 2880. It has the height of the buttons on its
// row.
inline constexpr TwipRect FromRect = {1200, 6540, 1560, 375};
// Starts at 3240, right after the "to:" caption (2880 + 360). It ends at 4800, which leaves room
// before the Open Page button at 5520.
inline constexpr TwipRect ToRect = {3240, 6540, 1560, 375};

} // namespace day

// The inner size is 9000 by 7080 twips, about 6.25 by 4.9 inches at 1440 twips to the inch. The
// right column of buttons ends at 7440 + 1440 = 8880, which mirrors the 120 margin on the left.
// The page row ends at 6540 + 375 = 6915. The context string is the one every QT_TRANSLATE_NOOP
// above names.
inline constexpr Layout DayWindowLayout = {
    {9000, 7080}, day::Controls, day::Lines, "tillwick::sales::DayWindow"};

} // namespace tillwick::layout
