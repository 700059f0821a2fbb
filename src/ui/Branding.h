// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QPixmap>

namespace tillwick::ui {

// The program's icon: a small cash register, drawn at 16 × 16 and 32 × 32 pixels.
QIcon programIcon();

// The banner across the top of the Purchase tab: the program's name and version in large
// green letters, 552 × 44 pixels (sharp on high-density screens).
QPixmap bannerPixmap(qreal devicePixelRatio = 1.0);

} // namespace tillwick::ui
