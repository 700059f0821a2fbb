// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/ControlTable.h"

namespace tillwick::layout {

using namespace ui;

namespace frame {

// The main window's own controls: the top bar, raised over the free third of the tab row.
// clang-format off
inline constexpr Control Controls[] = {
    button("Command1", {7440, 0, 735, 310}, QT_TRANSLATE_NOOP("tillwick::RegisterWindow", "Help")),
    button("cmdAbout", {8160, 0, 615, 310}, QT_TRANSLATE_NOOP("tillwick::RegisterWindow", "About")),
    button("Command3", {8760, 0, 615, 310}, QT_TRANSLATE_NOOP("tillwick::RegisterWindow", "E&xit")),
};
// clang-format on

} // namespace frame

inline constexpr Layout RegisterWindowLayout = {
    {9375, 7065}, frame::Controls, {}, "tillwick::RegisterWindow"};

// The tab control fills the window and reaches 30 twips below it; its header row is 520 high.
inline constexpr TwipRect RegisterTabsRect = {0, 0, 9375, 7095};
inline constexpr int RegisterTabHeaderHeight = 520;

} // namespace tillwick::layout
