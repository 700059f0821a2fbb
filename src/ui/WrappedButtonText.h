// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QPushButton;

namespace tillwick::ui {

// Lets a button's caption wrap at blanks onto several centred lines, as a narrow, tall button
// needs ("Compute Change"). The button's text itself is left as it is.
void wrapButtonText(QPushButton* button);

} // namespace tillwick::ui
