// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Currency.h"
#include "Money.h"
#include "Numbers.h"

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringView>

namespace tillwick {

// How the seller's amounts are written on screen and read from the keyboard: the currency taken
// and the locale that writes it. US dollars in an English (or C) locale keep the register's
// original form: "$ " and the shortest text ("$ 3.24", "$ 0.5"), the point as the decimal
// separator. Any other pair is written as the locale writes that currency: its symbol in its
// place, its decimal separator and digit grouping, at least the currency's decimals ("3,24 €",
// "CHF 3.25", "¥324"), and more where the amount holds more ("0,125 €").
//
// Files never see this form: the inventory file and the sales record keep Money::text().
class MoneyFormat {
public:
    // US dollars in the original form.
    MoneyFormat();
    MoneyFormat(Currency currency, QLocale locale);

    const Currency& currency() const { return currency_; }
    const QLocale& locale() const { return locale_; }
    // Whether this is the original form ("$ " and the point).
    bool originalForm() const { return original_; }

    // An amount for the seller: "$ 3.24", "3,24 €".
    QString display(Money amount) const;
    // An amount without the currency, as a box or a count writes it: "3.24" in the original
    // form (the shortest text there: "3.3"), "3,24" in German.
    QString number(Money amount) const;
    // A note or coin: "$ 20", "0,05 €", "¥500": its face value with the currency, in the
    // currency's decimals where it has a fraction, with none where it is whole.
    QString piece(const Denomination& piece) const;
    // The currency's symbol as amounts show it: "$", "€", "CHF".
    QString symbol() const { return original_ ? QStringLiteral("$") : symbol_; }
    // The currency's name in the locale's language: "Euro", "Schweizer Franken".
    QString currencyName() const;

    // The decimal separator the seller types: '.' in the original form, ',' in German.
    QChar decimalSeparator() const { return separator_; }
    // A typed amount read: the point and the locale's decimal separator both read as the decimal
    // point (no thousands separators); blanks around it allowed.
    Read<Money> read(QStringView typed) const { return Money::fromText(canonical(typed)); }
    // A typed number as the files keep it: the locale's separator replaced by the point.
    QString canonical(QStringView typed) const;
    // A number as the files keep it ("1.5") as the seller types it ("1,5").
    QString typed(QStringView canonical) const;

private:
    Currency currency_;
    QLocale locale_;
    bool original_ = true;
    QChar separator_ = u'.';
    QString symbol_;
    bool symbolFirst_ = true;
    QString symbolGap_; // between the symbol and the number, as the locale writes it
};

} // namespace tillwick
