// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <utility>

namespace tillwick {

// Why a text could not be read as an amount.
enum class ReadError {
    NotANumber, // not a decimal number at all ("", "abc", "1.2.3")
    OutOfRange, // a number, but too large for the type it is read into
};

// The outcome of reading a number from text: a value, or the reason there is none.
template <typename T> class Read {
public:
    Read(T value)
        : value_(std::move(value)) {}
    Read(ReadError error)
        : error_(error) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& operator*() const { return *value_; }
    const T* operator->() const { return &*value_; }
    ReadError error() const { return error_; }

private:
    std::optional<T> value_;
    ReadError error_ = ReadError::NotANumber;
};

// The parts of a plain decimal number: optional blanks, an optional sign, digits with at most
// one point and at least one digit, optional blanks. No exponent, no thousands separators.
struct DecimalText {
    bool negative = false;
    QStringView integerDigits;  // without leading zeros
    QStringView fractionDigits; // as written
};
std::optional<DecimalText> splitDecimal(QStringView text);

// The text without the blanks (spaces and tabs) around it.
QStringView trimmedBlanks(QStringView text);

// Removes the dollar sign of the display prefix "$ " (a dollar sign and a blank) if the text
// starts with one, after any blanks.
QStringView withoutDisplayPrefix(QStringView text);

// Reads a decimal text as a double (the nearest one); also accepts the display form "$ 1.5".
Read<double> readDouble(QStringView text);

// The general text of a double: at most 15 significant digits, no trailing zeros, no point for
// whole values, and never an exponent: 1e16 is "10000000000000000", 1e-5 is "0.00001". So the
// text reads back with readDouble() as the number it shows.
QString generalText(double value);

} // namespace tillwick
