#pragma once

#include "Numbers.h"

#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
#include <optional>

namespace tillwick {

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
    // As fromText, but also accepts the display form ("$ 3.24").
    static Read<Money> fromDisplayText(QStringView text);
    // Rounds a double to four decimals, halves to even, taking the double as its shortest
    // decimal text (so 2.6892 is 2.6892, not the binary value just below it).
    static Read<Money> fromDouble(double value);

    // The exact value as a double (the nearest one).
    double toDouble() const { return static_cast<double>(raw_) / Scale; }

    // Shortest text: "3.3", "4", "0", "-0.5", "1.0692".
    QString text() const;
    // Display form: "$ " followed by the shortest text.
    QString display() const { return QStringLiteral("$ ") + text(); }

    // Rounded to whole cents, halves away from zero.
    Money roundedToCents() const;

    // Whole cents, halves away from zero (the value of roundedToCents() in cents).
    std::int64_t cents() const;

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
