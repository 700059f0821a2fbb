// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MoneyFormat.h"

namespace tillwick {

namespace {

// Stands for the currency's symbol in the sample amount the locale writes (a character of the
// private use area, which no locale writes itself).
constexpr char16_t SymbolMark = u'\uE000';

bool englishOrC(const QLocale& locale) {
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

} // namespace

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
