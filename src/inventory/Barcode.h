// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

namespace tillwick {

// The kinds of code the register takes with product barcodes on: its own short codes, typed by
// the seller, and the retail barcodes a scanner reads off a product, each ending in its check
// digit.
enum class BarcodeKind {
    Short, // 1 to 3 digits, the register's own; no check digit
    Ean8,  // 8 digits
    UpcA,  // 12 digits
    Ean13, // 13 digits
};

// Why a text is not a code of any kind.
enum class BarcodeFault { None, Empty, NotDigits, WrongLength, WrongCheckDigit };

struct BarcodeCheck {
    BarcodeFault fault = BarcodeFault::None;
    BarcodeKind kind = BarcodeKind::Short; // the kind; with WrongCheckDigit, the kind by length
    int checkDigit = -1;                   // with WrongCheckDigit: what the last digit should be

    bool ok() const { return fault == BarcodeFault::None; }
    bool operator==(const BarcodeCheck&) const = default;
};

// The longest of the register's own codes, and of a product barcode.
inline constexpr int LongestShortCode = 3;
inline constexpr int LongestProductCode = 13;

// The GS1 check digit for `digits`, a code without its last digit: the digits weighted 3, 1,
// 3, ... from the right, and what their sum lacks to a multiple of ten. `digits` holds only the
// digits 0 to 9.
int gs1CheckDigit(QStringView digits);

// What kind of code `code` is, or why it is none: only the digits 0 to 9, a length of 1 to 3,
// 8, 12 or 13, and for the last three a check digit that fits.
BarcodeCheck checkBarcode(QStringView code);

// For the person at the register: why `code` is refused, and what to do; empty when `check`
// found no fault. `check` is checkBarcode(code).
QString barcodeFaultText(QStringView code, const BarcodeCheck& check);

// "EAN-13", "UPC-A": the kind as printed beside the bars; "" for the register's own.
QString barcodeKindName(BarcodeKind kind);

} // namespace tillwick
