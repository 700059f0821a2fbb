// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Numbers.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
#include <optional>

namespace tillwick {

// How an amount that falls between two whole cents is rounded to one of them. Each caller names
// the rule it rounds by, so no caller's rounding follows another's by accident.
enum class CentRounding {
    HalfAwayFromZero, // 2.345 is 2.35, -2.345 is -2.35, 2.3449 is 2.34
};

// How an amount that falls between two multiples of a rounding step (0.05, 0.50, 1) is rounded to
// one of them, as cash is where the smallest coins are gone.
enum class StepRounding {
    HalfAwayFromZero, // to 0.05: 2.025 is 2.05, 2.0249 is 2.00, -2.025 is -2.05
};

// An exact amount of money: a signed 64-bit count of ten-thousandths of the currency unit.
class Money {
public:
    static constexpr std::int64_t Scale = 10000;

    constexpr Money() = default;
    static constexpr Money fromRaw(std::int64_t tenThousandths) { return Money(tenThousandths); }
    constexpr std::int64_t raw() const { return raw_; }

    // Reads a decimal text exactly (blanks around it allowed) and rounds it to four decimals,
    // halves to the even neighbour.
    static Read<Money> fromText(QStringView text);
    // As fromText, for a text of one byte a character, such as a field of a file: the same rules,
    // so a byte outside ASCII is never part of an amount.
    static Read<Money> fromLatin1(QLatin1StringView text);
    // As fromText, but also accepts the display form ("$ 3.24").
    static Read<Money> fromDisplayText(QStringView text);

    // Shortest text: "3.3", "4", "0", "-0.5", "1.0692".
    QString text() const;
    // Display form: "$ " followed by the shortest text.
    QString display() const { return QStringLiteral("$ ") + text(); }

    // Whole cents, rounded by `rounding`.
    std::int64_t cents(CentRounding rounding) const;
    // Rounded to whole cents by `rounding`: cents(rounding) as an amount.
    Money roundedToCents(CentRounding rounding) const;
    // Rounded to a whole multiple of `step` by `rounding`, exactly. A step of 0.01 rounds as
    // roundedToCents(CentRounding::HalfAwayFromZero). Nothing when the step is not positive or
    // the result leaves the range.
    std::optional<Money> roundedToStep(Money step, StepRounding rounding) const;

    // Checked arithmetic: nothing when the result leaves the range.
    std::optional<Money> plus(Money other) const;
    std::optional<Money> minus(Money other) const;
    // This amount increased by a percentage: amount × (1 + percent / 100), computed exactly and
    // rounded to four decimals, halves to even. Nothing when the result leaves the range.
    std::optional<Money> increasedByPercent(Money percent) const;

    friend constexpr auto operator<=>(Money, Money) = default;

private:
    constexpr explicit Money(std::int64_t raw)
        : raw_(raw) {}
    std::int64_t raw_ = 0;
};

} // namespace tillwick
