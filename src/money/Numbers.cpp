// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace tillwick {

namespace {

// Only space and tab count as blanks; a newline or other whitespace is not removed and makes the
// text unreadable.
bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

// An all-blank text gives an empty view.
QStringView trimmedBlanks(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// "  -007.50 " gives negative, integer "7" and fraction "50". "5." and ".5" are accepted, while
// ".", "-" and "" are rejected because neither part has a digit.
std::optional<DecimalText> splitDecimal(QStringView untrimmed) {
    const QStringView text = trimmedBlanks(untrimmed);
    qsizetype begin = 0;
    const qsizetype end = text.size();

    DecimalText parts;
    if (begin < end && (text[begin] == u'-' || text[begin] == u'+')) {
        parts.negative = text[begin] == u'-';
        ++begin;
    }
    qsizetype pos = begin;
    while (pos < end && isDigit(text[pos]))
        ++pos;
    QStringView integer = text.sliced(begin, pos - begin);
    QStringView fraction;
    if (pos < end && text[pos] == u'.') {
        const qsizetype fractionBegin = ++pos;
        while (pos < end && isDigit(text[pos]))
            ++pos;
        fraction = text.sliced(fractionBegin, pos - fractionBegin);
    }
    if (pos != end || (integer.isEmpty() && fraction.isEmpty()))
        return std::nullopt;

    // "000" becomes an empty integer part, so callers such as the digit count in Money::fromText
    // see only significant digits.
    while (!integer.isEmpty() && integer.front() == u'0')
        integer = integer.sliced(1);
    parts.integerDigits = integer;
    parts.fractionDigits = fraction;
    return parts;
}

QStringView withoutDisplayPrefix(QStringView text) {
    qsizetype pos = 0;
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    // The view returned keeps the blank after the dollar sign for the reader's trimming. "$5"
    // without a blank is left as it is and then fails as not a number.
    if (text.sliced(pos).startsWith(u"$ "))
        return text.sliced(pos + 1);
    return text;
}

Read<double> readDouble(QStringView text) {
    const auto parts = splitDecimal(withoutDisplayPrefix(text));
    if (!parts)
        return ReadError::NotANumber;
    std::string plain;
    plain.reserve(static_cast<size_t>(parts->integerDigits.size() + parts->fractionDigits.size()) +
                  3);
    // An empty integer part gets a "0", so ".5" is handed over as "0.5". The sign is left out here
    // and applied to the result.
    if (parts->integerDigits.isEmpty())
        plain.push_back('0');
    for (QChar digit : parts->integerDigits)
        plain.push_back(char(digit.unicode()));
    if (!parts->fractionDigits.isEmpty()) {
        plain.push_back('.');
        for (QChar digit : parts->fractionDigits)
            plain.push_back(char(digit.unicode()));
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // Below 1, out of range means smaller than the smallest double: the nearest one is 0.
    if (ec == std::errc::result_out_of_range && parts->integerDigits.isEmpty())
        return parts->negative ? -0.0 : 0.0;
    // Underflow below 1 has already returned zero, so any range error left here is an overflow.
    if (ec == std::errc::result_out_of_range || !std::isfinite(value))
        return ReadError::OutOfRange;
    if (ec != std::errc() || end != plain.data() + plain.size())
        return ReadError::NotANumber;
    return parts->negative ? -value : value;
}

QString generalText(double value) {
    if (value == 0)
        return QStringLiteral("0"); // never "-0"
    if (!std::isfinite(value))
        return QString::number(value);
    // Rounded to 15 digits, the largest doubles would pass the largest one and read back as
    // nothing: they are written as the largest 15-digit number below it.
    constexpr double Largest = 1.79769313486231e308;
    if (std::fabs(value) > Largest)
        value = std::copysign(Largest, value);
    // The 15 significant digits, rounded, and the power of ten of the first: "d.<14 digits>e±xx".
    char scientific[32];
    // A precision of 14 in scientific form gives 1 + 14 = 15 significant digits, such as
    // "1.23450000000000e+03" for 1234.5.
    const auto written = std::to_chars(scientific, scientific + sizeof scientific, value,
                                       std::chars_format::scientific, 14);
    const char* digits = scientific;
    QString text;
    if (*digits == '-') {
        text += u'-';
        ++digits;
    }
    const char* const end = written.ptr;
    const char* const exponentMark = std::find(digits, end, 'e');
    int exponent = 0;
    // The '+' is skipped, because from_chars takes a leading '-' but not '+'.
    std::from_chars(exponentMark + (exponentMark[1] == '+' ? 2 : 1), end, exponent);
    QString significant = QString::fromLatin1(digits, 1);
    // digits + 2 skips the first digit and the point. With a precision of 14 the point is always
    // present.
    if (exponentMark - digits > 2)
        significant += QLatin1StringView(digits + 2, exponentMark);
    while (significant.size() > 1 && significant.back() == u'0')
        significant.chop(1);

    // Laid out in plain digits, never with an exponent, so that it reads back as a number.
    const qsizetype integerDigits = exponent + 1;
    // 1e-5 has exponent -5, so -4 integer digits, giving "0." + "0000" + "1". 1e16 gives "1"
    // followed by 16 zeros, and 1234.5 splits "12345" after 4 digits into "1234.5".
    if (integerDigits <= 0) {
        text += QStringLiteral("0.") + QString(-integerDigits, u'0') + significant;
    } else if (integerDigits >= significant.size()) {
        text += significant + QString(integerDigits - significant.size(), u'0');
    } else {
        text += significant.left(integerDigits) + u'.' + significant.mid(integerDigits);
    }
    return text;
}

} // namespace tillwick
