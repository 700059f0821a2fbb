// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tillwick::ui {

// Installs, once for the process, the interfaces through which assistive technology reads the
// shared controls: text boxes read whole (TextBoxAccessible), list columns with one item per
// row (ColumnAccessible) and a window's announcements (Announcer). Call it right after the
// QApplication is made, before any control is built; calling it again does nothing.
void installAccessibility();

} // namespace tillwick::ui
