#pragma once

#include "money/KeyFilter.h"

class QKeyEvent;
class QLineEdit;

namespace tillwick {
class Interaction;
}

namespace tillwick::ui {

// The character a key press would type, as the register's filters judge it: printable text,
// backspace (8), or the control code of Ctrl+letter and Escape (Ctrl+V is 22). Zero for keys
// that type nothing (arrows, Delete, Home, Tab, Return, function keys, modifiers alone).
char32_t typedCharacter(const QKeyEvent& event);

// Puts `filter` on a box: a key press whose character the filter rejects is dropped and beeps
// once; paste, drag and drop and input methods cannot bring in such a character either.
// Text the program sets with setText() is not filtered.
void guardWithKeyFilter(QLineEdit* box, KeyFilter filter, Interaction& interaction);

} // namespace tillwick::ui
