// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyFilter.h"

namespace tillwick {

bool keyFilterAccepts(KeyFilter filter, char32_t character, char32_t decimalSeparator) {
    const bool digit = character >= U'0' && character <= U'9';
    switch (filter) {
    case KeyFilter::None:
        return true;
    case KeyFilter::DigitsOnly:
        return digit || character == Backspace;
    case KeyFilter::DigitsAndPoint:
        return digit || character == U'.' || character == decimalSeparator ||
               character == Backspace;
    }
    return false;
}

char32_t typedCharacter(int key, Qt::KeyboardModifiers modifiers, QStringView text) {
    switch (key) {
    case Qt::Key_Delete:
    case Qt::Key_Insert:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Clear:
        return 0; // they edit the box or move in it, as in any text box
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return 0; // these move focus or run the default command
    case Qt::Key_Backspace:
        return Backspace;
    case Qt::Key_Escape:
        return Escape;
    default:
        break;
    }
    const auto held = modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held == Qt::ControlModifier) {
        // Ctrl+letter types its control code whatever the text says.
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return char32_t(key - Qt::Key_A + 1);
        if (key >= Qt::Key_BracketLeft && key <= Qt::Key_Underscore)
            return char32_t(key - Qt::Key_BracketLeft + 27);
        return 0; // Ctrl with a digit, a sign or a moving key types nothing
    }
    // Anything else types its text, Alt and AltGr combinations included.
    if (text.isEmpty())
        return 0;
    const QChar first = text.front();
    if (first.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate())
        return QChar::surrogateToUcs4(first, text[1]);
    return first.unicode();
}

} // namespace tillwick
