// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/ControlTable.h"

namespace tillwick::layout {

using namespace ui;

namespace about {

inline constexpr char Description[] = QT_TRANSLATE_NOOP(
    "tillwick::about::AboutWindow",
    "Tillwick is a simple cash register for people who have none: start it on a laptop at a "
    "bake sale, a school fair or a garage sale and ring up the sales. Suggestions and comments "
    "are welcome by e-mail to tillwick@example.com.");

inline constexpr char Disclaimer[] = QT_TRANSLATE_NOOP(
    "tillwick::about::AboutWindow",
    "Tillwick comes with no warranty of any kind. Check the totals and the change it shows "
    "before you rely on them.");

// The About window, in twips from its inner top-left corner. The title's and version's texts
// are set when the window opens.
// clang-format off
inline constexpr Control Controls[] = {
    picture("picIcon",        {240,  240,  540,  540}).speaks(QT_TRANSLATE_NOOP("tillwick::about::AboutWindow", "Tillwick icon"), QT_TRANSLATE_NOOP("tillwick::about::AboutWindow", "The program's icon: a small cash register")),
    label  ("lblTitle",       {1050, 240,  3885, 480}).foreground(Black).font({.points = 14, .bold = true}),
    label  ("lblVersion",     {1050, 780,  3885, 225}),
    label  ("lblDescription", {1050, 1125, 3885, 1170}, Description).foreground(Black),
    label  ("lblDisclaimer",  {255,  2625, 3870, 825},  Disclaimer).foreground(Black).centred(),
    button ("cmdOK",          {4245, 2625, 1260, 345},  QT_TRANSLATE_NOOP("tillwick::about::AboutWindow", "OK")),
    button ("cmdSysInfo",     {4260, 3075, 1245, 345},  QT_TRANSLATE_NOOP("tillwick::about::AboutWindow", "&System Info...")),
};

// The etched separator: a grey line with a white one under it.
inline constexpr Line Lines[] = {
    {"Line1", 90,  2445, 5654, 2445, 1, Grey},
    {"Line1", 105, 2460, 5654, 2460, 2, White},
};
// clang-format on

} // namespace about

// Where the window's inner area lies on the screen, and its size.
inline constexpr TwipRect AboutWindowOnScreen = {2340, 1935, 5730, 3555};

inline constexpr Layout AboutWindowLayout = {
    {AboutWindowOnScreen.width, AboutWindowOnScreen.height},
    about::Controls,
    about::Lines,
    "tillwick::about::AboutWindow"};

} // namespace tillwick::layout
