#include "KeyFilter.h"

namespace tillwick {

bool keyFilterAccepts(KeyFilter filter, char32_t character) {
    const bool digit = character >= U'0' && character <= U'9';
    switch (filter) {
    case KeyFilter::None:
        return true;
    case KeyFilter::DigitsOnly:
        return digit || character == Backspace;
    case KeyFilter::DigitsAndPoint:
        return digit || character == U'.' || character == Backspace;
    }
    return false;
}

} // namespace tillwick
