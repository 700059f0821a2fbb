// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MoneyFormat.h"

#include <array>
#include <unicode/ucurr.h>

namespace tillwick {

namespace {

// Stands for the currency's symbol in the sample amount the locale writes (a character of the
// private use area, which no locale writes itself).
constexpr char16_t SymbolMark = u'\uE000';

std::optional<std::array<UChar, 4>> icuCode(QStringView code) {
    if (code.size() != 3)
        return std::nullopt;
    std::array<UChar, 4> iso{};
    for (qsizetype i = 0; i < 3; ++i) {
        if (code[i] < u'A' || code[i] > u'Z')
            return std::nullopt;
        iso[std::size_t(i)] = code[i].unicode();
    }
    return iso;
}

QString icuName(QStringView code, const QLocale& locale, UCurrNameStyle style) {
    const auto iso = icuCode(code);
    if (!iso)
        return code.toString();
    const QByteArray localeId = locale.name().toLatin1();
    UErrorCode status = U_ZERO_ERROR;
    UBool isChoiceFormat = false;
    int32_t length = 0;
    const UChar* name =
        ucurr_getName(iso->data(), localeId.constData(), style, &isChoiceFormat, &length, &status);
    if (U_FAILURE(status) || !name || length <= 0)
        return code.toString();
    return QString(reinterpret_cast<const QChar*>(name), length);
}

bool englishOrC(const QLocale& locale) {
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

} // namespace

QString currencyName(QStringView isoCode, const QLocale& locale) {
    return icuName(isoCode, locale, UCURR_LONG_NAME);
}

QString currencySymbol(QStringView isoCode, const QLocale& locale) {
    return icuName(isoCode, locale, UCURR_SYMBOL_NAME);
}

MoneyFormat::MoneyFormat()
    : currency_(Currency::find(u"USD").value_or(Currency()))
    , locale_(QLocale::c()) {}

MoneyFormat::MoneyFormat(Currency currency, QLocale locale)
    : currency_(std::move(currency))
    , locale_(std::move(locale)) {
    original_ = currency_.code() == u"USD" && englishOrC(locale_);
    if (original_)
        return;
    const QString decimal = locale_.decimalPoint();
    separator_ = decimal.size() == 1 ? decimal[0] : QChar(u'.');
    symbol_ = currencySymbol(currency_.code(), locale_);
    // Where the locale puts the symbol, and what it puts between the two, read off an amount it
    // writes: "7 €", "CHF 7", "$7".
    const QString sample = locale_.toCurrencyString(7.0, QString(QChar(SymbolMark)), 0);
    const qsizetype mark = sample.indexOf(QChar(SymbolMark));
    const qsizetype seven = sample.indexOf(locale_.toString(7));
    if (mark >= 0 && seven >= 0) {
        symbolFirst_ = mark < seven;
        symbolGap_ = symbolFirst_ ? sample.mid(mark + 1, seven - mark - 1)
                                  : sample.mid(seven + 1, mark - seven - 1);
    }
}

QString MoneyFormat::number(Money amount) const {
    if (original_)
        return amount.text();
    const QString text = amount.text();
    const bool negative = text.startsWith(u'-');
    const QStringView digits = QStringView(text).sliced(negative ? 1 : 0);
    const qsizetype point = digits.indexOf(u'.');
    const QStringView whole = point < 0 ? digits : digits.first(point);
    QString fraction = point < 0 ? QString() : digits.sliced(point + 1).toString();
    while (fraction.size() < currency_.decimals())
        fraction.append(u'0');
    QString written = locale_.toString(whole.toLongLong());
    if (!fraction.isEmpty())
        written += separator_ + fraction;
    return negative ? locale_.negativeSign() + written : written;
}

QString MoneyFormat::display(Money amount) const {
    if (original_)
        return amount.display();
    const QString figures = number(amount);
    return symbolFirst_ ? symbol_ + symbolGap_ + figures : figures + symbolGap_ + symbol_;
}

QString MoneyFormat::piece(const Denomination& piece) const {
    if (original_) // as a count writes it: "$ 20", "$ 0.10"
        return QStringLiteral("$ ") + (piece.text.isEmpty() ? piece.value.text() : piece.text);
    // Whole pieces without decimals ("20 €"), fractions in the currency's decimals ("0,05 €").
    const bool whole = piece.value.raw() % Money::Scale == 0;
    QString figures = number(piece.value);
    if (whole) {
        const qsizetype at = figures.indexOf(separator_);
        if (at >= 0)
            figures.truncate(at);
    }
    return symbolFirst_ ? symbol_ + symbolGap_ + figures : figures + symbolGap_ + symbol_;
}

QString MoneyFormat::currencyName() const {
    return tillwick::currencyName(currency_.code(), locale_);
}

QString MoneyFormat::canonical(QStringView typed) const {
    QString text = typed.toString();
    if (separator_ != u'.')
        text.replace(separator_, u'.');
    return text;
}

QString MoneyFormat::typed(QStringView canonical) const {
    QString text = canonical.toString();
    if (separator_ != u'.')
        text.replace(u'.', separator_);
    return text;
}

} // namespace tillwick
