// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/ControlTable.h"

namespace tillwick::layout {

using namespace ui;

namespace browse {

// The Browse window: one list of file names over the whole window, a little larger than it.
// clang-format off
inline constexpr Control Controls[] = {
    list("File1", {0, 0, 2055, 5355}).speaks(QT_TRANSLATE_NOOP("tillwick::BrowseWindow", "Inventory files"), QT_TRANSLATE_NOOP("tillwick::BrowseWindow", "The names of the saved inventory files, to type at the load prompt")),
};
// clang-format on

} // namespace browse

inline constexpr Layout BrowseWindowLayout = {
    {2010, 5340}, browse::Controls, {}, "tillwick::BrowseWindow"};

} // namespace tillwick::layout
