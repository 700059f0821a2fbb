// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for reading amounts and numbers: Money from text, the double reader, and the
// general text of a double.
//
// The input is a text (UTF-8) and, after a first line break, a second text used as a second
// amount and as a percentage. Properties, each an abort
// when broken:
//
// - Grammar. Either reader accepts a text only when it is what the numeric boxes let a user type
//   (digits with at most one point, at least one digit), with an optional sign and blanks (space,
//   tab) around it; the double reader and Money::fromDisplayText() also take the display prefix
//   "$ " in front. Every such text is accepted, or refused only as out of range.
// - Amounts. An amount read prints back as its shortest text, which has the shortest form
//   ("-"?, digits without leading zeros, and "." with one to four digits, the last not 0, only
//   for a fraction) and reads back as the same amount; so does its display form. It lies within
//   half a ten-thousandth of the double read from the same text.
// - General text. For a double d read from the text, or made from the input's first 8 bytes,
//   g = generalText(d) holds only "-", digits and at most one ".", never an exponent; it reads
//   back as a double w with generalText(w) == g and |w - d| <= 1e-14 |d| (d rounded to 15
//   significant digits, then to the nearest double). When the text has at most 15 significant
//   digits, w == d exactly.
// - Arithmetic. Checked sums, differences and percentages agree with exact 128-bit arithmetic
//   and say "nothing" exactly when the result leaves the range; UBSan watches every step.

#include "money/KeyFilter.h"
#include "money/Money.h"
#include "money/Numbers.h"

#include <QString>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

using namespace tillwick;

namespace {

__extension__ using Wide = __int128;

// Aborts, naming the line of the property, when it does not hold.
void check(bool condition, int line = __builtin_LINE()) {
    if (!condition) {
        std::fprintf(stderr, "fuzz_numbers.cpp:%d: property broken\n", line);
        std::abort();
    }
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// What a reader may accept, judged independently of it: blanks, an optional "$ " (when the
// reader takes the display form), blanks, an optional sign, characters the DigitsAndPoint filter
// lets through with at most one point and at least one digit, blanks.
struct Shape {
    bool wellFormed = false;
    int significantDigits = 0; // without leading and trailing zeros
};

Shape shapeOf(QStringView text, bool displayPrefix) {
    qsizetype pos = 0;
    const qsizetype end = text.size();
    auto skipBlanks = [&] {
        while (pos < end && isBlank(text[pos]))
            ++pos;
    };
    skipBlanks();
    if (displayPrefix && pos + 1 < end && text[pos] == u'$' && text[pos + 1] == u' ') {
        pos += 2;
        skipBlanks();
    }
    if (pos < end && (text[pos] == u'-' || text[pos] == u'+'))
        ++pos;
    const qsizetype bodyBegin = pos;
    int points = 0;
    QString digits;
    while (pos < end && !isBlank(text[pos])) {
        const QChar c = text[pos];
        if (c.unicode() == Backspace || !keyFilterAccepts(KeyFilter::DigitsAndPoint, c.unicode()))
            return {};
        if (c == u'.')
            ++points;
        else
            digits += c;
        ++pos;
    }
    skipBlanks();
    if (pos != end || pos == bodyBegin || points > 1 || digits.isEmpty())
        return {};
    while (digits.startsWith(u'0'))
        digits.remove(0, 1);
    while (digits.endsWith(u'0'))
        digits.chop(1);
    return {true, static_cast<int>(digits.size())};
}

bool isShortestForm(const QString& text) {
    qsizetype pos = text.startsWith(u'-') ? 1 : 0;
    const qsizetype integerBegin = pos;
    while (pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9')
        ++pos;
    const qsizetype integerLength = pos - integerBegin;
    if (integerLength == 0 || (integerLength > 1 && text[integerBegin] == u'0'))
        return false;
    if (text == QStringLiteral("-0"))
        return false;
    if (pos == text.size())
        return true;
    if (text[pos] != u'.')
        return false;
    const qsizetype fraction = text.size() - pos - 1;
    if (fraction < 1 || fraction > 4 || text.back() == u'0')
        return false;
    for (qsizetype i = pos + 1; i < text.size(); ++i)
        if (text[i] < u'0' || text[i] > u'9')
            return false;
    return true;
}

void checkGeneralText(double value) {
    if (!std::isfinite(value))
        return;
    const QString text = generalText(value);
    int points = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        check((c >= u'0' && c <= u'9') || c == u'.' || (c == u'-' && i == 0));
        points += c == u'.';
    }
    check(points <= 1 && !text.isEmpty() && !text.endsWith(u'.'));
    check(text.startsWith(u'-') == (value < 0));
    const auto read = readDouble(text);
    check(read.ok());
    check(generalText(*read) == text);
    check(std::fabs(*read - value) <= 1e-14 * std::fabs(value));
}

void checkAmount(QStringView text, Money amount) {
    const QString shortest = amount.text();
    check(isShortestForm(shortest));
    const auto again = Money::fromText(shortest);
    check(again.ok() && *again == amount);
    const auto display = Money::fromDisplayText(amount.display());
    check(display.ok() && *display == amount);

    const auto asDouble = readDouble(text);
    check(asDouble.ok());
    const double exact = static_cast<double>(amount.raw()) / Money::Scale;
    check(std::fabs(exact - *asDouble) <= 0.5 / Money::Scale + 4e-16 * std::fabs(exact));

    // Whole cents, halves away from zero.
    const Money rounded = amount.roundedToCents(CentRounding::HalfAwayFromZero);
    const std::int64_t change = rounded.raw() - amount.raw();
    check(rounded.raw() % 100 == 0 && std::llabs(change) <= 50);
    check(std::llabs(change) < 50 || (change > 0) == (amount.raw() > 0));
}

void checkArithmetic(Money a, Money b) {
    const Wide sum = Wide(a.raw()) + b.raw();
    const Wide difference = Wide(a.raw()) - b.raw();
    const auto inRange = [](Wide v) {
        return v >= std::numeric_limits<std::int64_t>::min() &&
               v <= std::numeric_limits<std::int64_t>::max();
    };
    const auto plus = a.plus(b);
    check(plus.has_value() == inRange(sum) && (!plus || plus->raw() == sum));
    const auto minus = a.minus(b);
    check(minus.has_value() == inRange(difference) && (!minus || minus->raw() == difference));
    // Within half a unit of the exact amount × (1 + percent / 100), or nothing when that lies
    // beyond the range.
    const auto increased = a.increasedByPercent(b);
    const Wide exactTimesMillion = Wide(a.raw()) * (Wide(1000000) + b.raw());
    if (increased) {
        const Wide error = Wide(increased->raw()) * 1000000 - exactTimesMillion;
        check(2 * (error < 0 ? -error : error) <= 1000000);
    } else {
        const Wide truncated = exactTimesMillion / 1000000;
        check(truncated >= std::numeric_limits<std::int64_t>::max() ||
              truncated <= std::numeric_limits<std::int64_t>::min());
    }
}

// Reads one text both ways and checks everything that follows from it.
std::optional<Money> readText(QStringView text) {
    const auto amount = Money::fromText(text);
    const auto number = readDouble(text);
    const Shape plain = shapeOf(text, false);
    const Shape display = shapeOf(text, true);

    check(!amount.ok() || plain.wellFormed);
    check(amount.ok() || !plain.wellFormed || amount.error() == ReadError::OutOfRange);
    check(!number.ok() || display.wellFormed);
    check(number.ok() || !display.wellFormed || number.error() == ReadError::OutOfRange);
    const auto displayed = Money::fromDisplayText(text);
    check(displayed.ok() || !display.wellFormed || displayed.error() == ReadError::OutOfRange);
    check(!displayed.ok() || display.wellFormed);

    if (number) {
        check(std::isfinite(*number));
        checkGeneralText(*number);
        if (display.significantDigits <= 15)
            check(*readDouble(generalText(*number)) == *number);
    }
    if (amount) {
        checkAmount(text, *amount);
        return *amount;
    }
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096)
        return 0;
    const QString input =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype lineBreak = input.indexOf(u'\n');
    const QStringView first =
        lineBreak < 0 ? QStringView(input) : QStringView(input).first(lineBreak);

    const auto a = readText(first);
    if (lineBreak >= 0) {
        const auto b = readText(QStringView(input).sliced(lineBreak + 1));
        if (a && b)
            checkArithmetic(*a, *b);
    }

    if (size >= sizeof(double)) {
        double raw = 0;
        std::memcpy(&raw, data, sizeof raw);
        checkGeneralText(raw);
    }
    return 0;
}
