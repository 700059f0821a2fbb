// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tillwick::about {

// The program's title, "Tillwick".
QString applicationTitle();

// "Version " with major, minor and revision: "Version 1.0.0".
QString versionText();

// The About window's caption: "About " and the title.
QString aboutCaption();

} // namespace tillwick::about
