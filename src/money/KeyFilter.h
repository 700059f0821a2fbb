#pragma once

namespace tillwick {

// Which typed characters a numeric box lets through. Each character is judged on its own,
// whatever the box already holds.
enum class KeyFilter {
    None,           // everything
    DigitsOnly,     // "0" to "9" and backspace
    DigitsAndPoint, // "0" to "9", "." and backspace
};

constexpr char32_t Backspace = 8;

bool keyFilterAccepts(KeyFilter filter, char32_t character);

} // namespace tillwick
