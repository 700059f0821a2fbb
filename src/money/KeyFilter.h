// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>
#include <Qt>

namespace tillwick {

// Which typed characters a numeric box lets through. Each character is judged on its own,
// whatever the box already holds.
enum class KeyFilter {
    None,           // everything
    DigitsOnly,     // "0" to "9" and backspace
    DigitsAndPoint, // "0" to "9", "." and backspace
};

constexpr char32_t Backspace = 8;
constexpr char32_t Escape = 27;

// `decimalSeparator` is the seller's, which DigitsAndPoint lets through beside the point (the
// comma in German): each is read as the decimal point.
bool keyFilterAccepts(KeyFilter filter, char32_t character, char32_t decimalSeparator = U'.');

// The character a key press types, as the filters judge it: printable text, backspace (8),
// Escape (27), or the control code of Ctrl+letter (Ctrl+V is 22). Zero for a key that types
// nothing: the editing and moving keys (Delete, Insert, arrows, Home, End, Page Up and Down,
// with or without Shift or Ctrl), Tab and Return, function keys and modifiers alone.
//
// The key and its modifiers decide, the text only where they leave it open: an X server sends
// Delete with the text "\x7f" and Ctrl+V with "\x16", while a test's key click sends Delete with
// no text and Ctrl+V with "v".
char32_t typedCharacter(int key, Qt::KeyboardModifiers modifiers, QStringView text);

} // namespace tillwick
