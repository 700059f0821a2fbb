// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/ControlTable.h"

namespace tillwick::layout {

using namespace ui;

namespace change {

inline constexpr Font Caption = {.points = 11.25};
inline constexpr Font Figure = {.points = 15.75};

// The change window: the payment set out as a written subtraction, the change and its bills and
// coins. Twips from the window's inner top-left corner.
// clang-format off
inline constexpr Control Controls[] = {
    label ("Label1",    {120,  120,  1335, 255},  QT_TRANSLATE_NOOP("tillwick::ChangeWindow", "Ammount Paid:")).font(Caption),
    label ("lblPaid",   {2280, 120,  2295, 375}).font(Figure).rightAligned(),
    label ("Label2",    {120,  840,  975,  255},  QT_TRANSLATE_NOOP("tillwick::ChangeWindow", "Total:")).font(Caption),
    label ("lblTotal",  {2280, 720,  2295, 375}).font(Figure).rightAligned(),
    label ("lblOpt",    {120,  1320, 1695, 255},  QT_TRANSLATE_NOOP("tillwick::ChangeWindow", "Optimal Change:   ")),
    label ("lblChange", {2280, 1320, 2295, 375}).font(Figure).rightAligned(),
    label ("Label3",    {120,  1560, 1455, 255},  QT_TRANSLATE_NOOP("tillwick::ChangeWindow", "(NOTE: Prototype)")),
    list  ("lstChange", {0,    1800, 4095, 1980}).background(LightGreen).font({.points = 9.75, .family = "MS Sans Serif"}).speaks(QT_TRANSLATE_NOOP("tillwick::ChangeWindow", "Optimal change"), QT_TRANSLATE_NOOP("tillwick::ChangeWindow", "How many of each bill and coin make up the change")),
    button("cmdok",     {4080, 1800, 615,  2055}, QT_TRANSLATE_NOOP("tillwick::ChangeWindow", "OK")),
};

// The minus sign before the total and the rule under the subtraction.
inline constexpr Line Lines[] = {
    {"Line1", 1800, 720,  2160, 720,  2, Black},
    {"Line2", 2280, 1200, 4560, 1200, 2, Black},
};
// clang-format on

} // namespace change

inline constexpr Layout ChangeWindowLayout = {
    {4680, 3840}, change::Controls, change::Lines, "tillwick::ChangeWindow"};

} // namespace tillwick::layout
