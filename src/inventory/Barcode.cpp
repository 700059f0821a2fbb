// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Barcode.h"

#include <QCoreApplication>
#include <algorithm>

namespace tillwick {

namespace {

// Only the ASCII digits count, so digits of other scripts make a code NotDigits.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Meaningful only for a character isDigit() accepts.
int digitValue(QChar c) {
    return c.unicode() - u'0';
}

} // namespace

// Weights 3 and 1 alternate from the rightmost digit; the check digit brings the sum to a multiple
// of ten. For 1234567: 21+6+15+4+9+2+3 = 60, giving 0, so 12345670 is valid.
int gs1CheckDigit(QStringView digits) {
    int sum = 0;
    int weight = 3;
    for (auto c = digits.rbegin(); c != digits.rend(); ++c) {
        sum += weight * digitValue(*c);
        weight = 4 - weight;
    }
    // The outer % 10 turns a remainder of 0 into check digit 0 rather than 10.
    return (10 - sum % 10) % 10;
}

BarcodeCheck checkBarcode(QStringView code) {
    if (code.isEmpty())
        return {BarcodeFault::Empty};
    if (!std::all_of(code.begin(), code.end(), isDigit))
        return {BarcodeFault::NotDigits};
    BarcodeKind kind = BarcodeKind::Short;
    // Register codes of 1, 2 or LongestShortCode digits carry no check digit and pass at once.
    switch (code.size()) {
    case 1:
    case 2:
    case LongestShortCode:
        return {BarcodeFault::None, BarcodeKind::Short};
    case 8:
        kind = BarcodeKind::Ean8;
        break;
    case 12:
        kind = BarcodeKind::UpcA;
        break;
    case LongestProductCode:
        kind = BarcodeKind::Ean13;
        break;
    default:
        return {BarcodeFault::WrongLength};
    }
    // The check digit is worked out from all digits but the last and compared with the last.
    const int expected = gs1CheckDigit(code.chopped(1));
    if (digitValue(code.back()) != expected)
        return {BarcodeFault::WrongCheckDigit, kind, expected};
    return {BarcodeFault::None, kind};
}

QString barcodeKindName(BarcodeKind kind) {
    switch (kind) {
    case BarcodeKind::Short:
        // Register codes have no kind name.
        return {};
    case BarcodeKind::Ean8:
        return QStringLiteral("EAN-8");
    case BarcodeKind::UpcA:
        return QStringLiteral("UPC-A");
    case BarcodeKind::Ean13:
        return QStringLiteral("EAN-13");
    }
    // Reached only for a value outside the enumerators.
    return {};
}

QString barcodeFaultText(QStringView code, const BarcodeCheck& check) {
    const QString shown = code.toString();
    switch (check.fault) {
    case BarcodeFault::None:
        return {};
    case BarcodeFault::Empty:
        return QCoreApplication::translate("tillwick::Barcode", "No barcode was given.");
    case BarcodeFault::NotDigits:
        return QCoreApplication::translate(
                   "tillwick::Barcode",
                   "The barcode %1 holds characters other than the digits 0 to 9: a barcode is "
                   "digits only.")
            .arg(shown);
    case BarcodeFault::WrongLength:
        return QCoreApplication::translate(
                   "tillwick::Barcode",
                   "The barcode %1 has %2 digits: the register's own codes have 1 to 3 digits, "
                   "product barcodes 8 (EAN-8), 12 (UPC-A) or 13 (EAN-13).")
            .arg(shown)
            .arg(code.size());
    case BarcodeFault::WrongCheckDigit:
        return QCoreApplication::translate(
                   "tillwick::Barcode",
                   "The check digit of the %1 barcode %2 should be %3, not %4: the code was "
                   "misread or mistyped. Scan it again, or type it as printed under the bars.")
            .arg(barcodeKindName(check.kind), shown)
            .arg(check.checkDigit)
            .arg(digitValue(code.back()));
    }
    // Reached only for a fault outside the enumerators.
    return {};
}

} // namespace tillwick
