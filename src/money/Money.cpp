// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Money.h"

#include <iterator>
#include <limits>

namespace tillwick {

namespace {

// fromText builds up to 20 digits (16 whole and 4 decimals), which can pass the 64-bit range, so
// values are gathered here and checked for range only once, in fromWide.
__extension__ using Wide = __int128; // exact products of two amounts need 128 bits

// fromWide accepts every value from -MaxMagnitude - 1 to MaxMagnitude, the full int64_t range.
constexpr Wide MaxMagnitude = Wide(std::numeric_limits<std::int64_t>::max());

int digitAt(QStringView digits, qsizetype index) {
    return index < digits.size() ? digits[index].unicode() - u'0' : 0;
}

// Rounds numerator / denominator (denominator > 0) to an integer, halves to even.
Wide divideHalfEven(Wide numerator, Wide denominator) {
    const bool negative = numerator < 0;
    const Wide magnitude = negative ? -numerator : numerator;
    Wide quotient = magnitude / denominator;
    const Wide twiceRemainder = 2 * (magnitude % denominator);
    if (twiceRemainder > denominator || (twiceRemainder == denominator && quotient % 2 != 0))
        ++quotient;
    return negative ? -quotient : quotient;
}

std::optional<Money> fromWide(Wide value) {
    if (value > MaxMagnitude || value < -MaxMagnitude - 1)
        return std::nullopt;
    return Money::fromRaw(static_cast<std::int64_t>(value));
}

} // namespace

Read<Money> Money::fromText(QStringView text) {
    const auto parts = splitDecimal(text);
    if (!parts)
        return ReadError::NotANumber;
    // 922337203685477 is the largest whole amount; more than 16 digits can never fit.
    if (parts->integerDigits.size() > 16)
        return ReadError::OutOfRange;

    // Leading zeros are already gone, so 16 digits means a real 16-digit amount; 10^20 fits easily
    // in 128 bits.
    Wide magnitude = 0;
    for (QChar digit : parts->integerDigits)
        magnitude = magnitude * 10 + (digit.unicode() - u'0');
    const QStringView fraction = parts->fractionDigits;
    // digitAt reads a missing decimal as zero, so "1.5" gives 15000 and "3" gives 30000.
    for (qsizetype i = 0; i < 4; ++i)
        magnitude = magnitude * 10 + digitAt(fraction, i);

    // Digits beyond the fourth decimal: round halves to even.
    const int firstDropped = digitAt(fraction, 4);
    // The rounding acts on the magnitude, so it is symmetric in sign. "0.00005" has a dropped 5,
    // nothing after it and an even 0, so it stays 0. "0.00015" rounds 1 up to 2, and "0.000051"
    // rounds to 1.
    bool restNonZero = false;
    for (qsizetype i = 5; i < fraction.size(); ++i)
        restNonZero = restNonZero || fraction[i] != u'0';
    if (firstDropped > 5 || (firstDropped == 5 && (restNonZero || magnitude % 2 != 0)))
        ++magnitude;

    const auto money = fromWide(parts->negative ? -magnitude : magnitude);
    if (!money)
        return ReadError::OutOfRange;
    return *money;
}

Read<Money> Money::fromLatin1(QLatin1StringView text) {
    // The form text() writes, "-12.5", read straight from the bytes: with at most 14 whole digits
    // and 4 decimals it is exact and in range, and reads as fromText reads it.
    const char* const c = text.data();
    const qsizetype n = text.size();
    auto isDigit = [c](qsizetype at) { return c[at] >= '0' && c[at] <= '9'; };
    const bool negative = n > 0 && c[0] == '-';
    const qsizetype wholeBegin = negative ? 1 : 0;
    std::int64_t raw = 0;
    qsizetype i = wholeBegin;
    // The whole digits are capped at 15, so raw stays below 10^15 here. Only 14 whole digits or
    // fewer take the fast path, and with four decimals that stays below 10^18.
    for (; i < n && i - wholeBegin < 15 && isDigit(i); ++i)
        raw = raw * 10 + (c[i] - '0');
    const qsizetype wholeDigits = i - wholeBegin;
    int decimals = 0;
    // Decimals are read only when a character follows the point. Reading stops after four, so
    // "1.23456" leaves i short of n.
    if (wholeDigits > 0 && wholeDigits <= 14 && i + 1 < n && c[i] == '.') {
        for (++i; i < n && decimals < 4 && isDigit(i); ++i, ++decimals)
            raw = raw * 10 + (c[i] - '0');
    }
    // The fast path needs every byte consumed. "+5", " 5", ".5", "5." and "1.23456" all fall
    // through to fromText, which trims, takes the sign and rounds.
    if (i == n && wholeDigits > 0 && wholeDigits <= 14 && c[n - 1] != '.') {
        // The amount is padded to four decimals: "-12.5" reads raw 125, becomes 125000 and is then
        // negated.
        for (; decimals < 4; ++decimals)
            raw *= 10;
        return Money(negative ? -raw : raw);
    }
    // Any other form: widened on the stack (an amount is short), read by the one set of rules.
    char16_t wide[64];
    // Longer texts go through a heap QString instead of the 64-unit stack buffer.
    if (text.size() > qsizetype(std::size(wide)))
        return fromText(QString(text));
    // The unsigned char cast maps a byte above 0x7f to its Latin-1 code point, not a negative
    // value, and splitDecimal then rejects it as a non-digit.
    for (qsizetype i = 0; i < text.size(); ++i)
        wide[i] = char16_t(static_cast<unsigned char>(text.data()[i]));
    return fromText(QStringView(wide, text.size()));
}

Read<Money> Money::fromDisplayText(QStringView text) {
    return fromText(withoutDisplayPrefix(text));
}

QString Money::text() const {
    const bool negative = raw_ < 0;
    // The negation is done in unsigned arithmetic, so the lowest int64_t, whose magnitude is 2^63,
    // is still represented; negating raw_ itself would overflow.
    const auto magnitude = negative ? std::uint64_t(0) - static_cast<std::uint64_t>(raw_)
                                    : static_cast<std::uint64_t>(raw_);
    QString text = negative ? QStringLiteral("-") : QString();
    text += QString::number(magnitude / Scale);
    if (const auto fraction = magnitude % Scale; fraction != 0) {
        // The fraction is padded to four places and then stripped of trailing zeros. Raw 500 gives
        // "0500" and then "05", so "0.05"; raw 33000 gives "3000" and then "3", so "3.3".
        QString digits = QStringLiteral("%1").arg(fraction, 4, 10, QLatin1Char('0'));
        while (digits.endsWith(u'0'))
            digits.chop(1);
        text += u'.' + digits;
    }
    return text;
}

std::int64_t Money::cents(CentRounding rounding) const {
    const bool negative = raw_ < 0;
    const auto magnitude = negative ? std::uint64_t(0) - static_cast<std::uint64_t>(raw_)
                                    : static_cast<std::uint64_t>(raw_);
    // One cent is 100 raw units. 2.345 is raw 23450, which is 234 cents with a rest of 50, so 235.
    // The sign is applied afterwards, which rounds away from zero.
    auto wholeCents = static_cast<std::int64_t>(magnitude / 100);
    const auto rest = magnitude % 100; // hundredths of a cent beyond the whole cents
    switch (rounding) {
    case CentRounding::HalfAwayFromZero:
        wholeCents += rest >= 50 ? 1 : 0;
        break;
    }
    return negative ? -wholeCents : wholeCents;
}

Money Money::roundedToCents(CentRounding rounding) const {
    return Money(cents(rounding) * 100);
}

std::optional<Money> Money::roundedToStep(Money step, StepRounding rounding) const {
    if (step.raw_ <= 0)
        return std::nullopt;
    const bool negative = raw_ < 0;
    const auto magnitude = negative ? std::uint64_t(0) - static_cast<std::uint64_t>(raw_)
                                    : static_cast<std::uint64_t>(raw_);
    const auto size = static_cast<std::uint64_t>(step.raw_);
    // A step of 0.05 is raw 500. For 2.025 (raw 20250) that is 40 steps with a rest of 250, and
    // 500 >= 500 gives 41 steps, which is 20500 or 2.05. The product is taken in 128 bits so that
    // results near the ends of the range reach fromWide instead of wrapping.
    Wide steps = Wide(magnitude / size);
    const std::uint64_t rest = magnitude % size; // rest < size < 2^63, so 2 * rest cannot wrap
    switch (rounding) {
    case StepRounding::HalfAwayFromZero:
        steps += 2 * rest >= size ? 1 : 0;
        break;
    }
    const Wide rounded = steps * Wide(size);
    return fromWide(negative ? -rounded : rounded);
}

std::optional<Money> Money::plus(Money other) const {
    std::int64_t sum = 0;
    // The GCC/Clang builtin stores the wrapped sum and returns true when it overflowed.
    if (__builtin_add_overflow(raw_, other.raw_, &sum))
        return std::nullopt;
    return Money(sum);
}

std::optional<Money> Money::minus(Money other) const {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(raw_, other.raw_, &difference))
        return std::nullopt;
    return Money(difference);
}

std::optional<Money> Money::increasedByPercent(Money percent) const {
    // amount × (1 + percent / 100) = raw × (1 000 000 + percent.raw) / 1 000 000 in raw units.
    constexpr Wide Denominator = Wide(100) * Scale;
    // 7% is raw 70000. Amount 10 (raw 100000) times 1070000, divided by 1000000, gives 107000,
    // which is 10.7.
    const Wide numerator = Wide(raw_) * (Denominator + percent.raw_);
    return fromWide(divideHalfEven(numerator, Denominator));
}

} // namespace tillwick
