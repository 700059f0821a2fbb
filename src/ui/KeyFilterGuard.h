// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "money/KeyFilter.h"

class QLineEdit;
class QChar;

namespace tillwick {
class Interaction;
}

namespace tillwick::ui {

// Puts `filter` on a box: a key press whose character (typedCharacter()) the filter rejects is
// dropped and beeps once, while the editing and moving keys work as in any text box. Paste, drag
// and drop and input methods cannot bring in a rejected character either. Text the program sets
// with setText() is not filtered.
void guardWithKeyFilter(QLineEdit* box, KeyFilter filter, Interaction& interaction);

// The decimal separator the seller types beside the point (see keyFilterAccepts), for the boxes
// guarded from then on; the point alone until it is set. Set once, at the start, before the
// windows are built.
void setTypedDecimalSeparator(QChar separator);

} // namespace tillwick::ui
