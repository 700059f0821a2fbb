// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Money.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

namespace tillwick {

enum class PieceKind { Note, Coin };

// A note or a coin of a currency.
struct Denomination {
    Money value; // the face value, exact
    PieceKind kind = PieceKind::Coin;
    QString text;      // as a count writes it: "20", "0.05", "0.50"
    bool rare = false; // legal tender but seldom at a till: a seller's defaults leave it out

    friend bool operator==(const Denomination&, const Denomination&) = default;
};

// How many of one piece.
struct PieceCount {
    Denomination piece;
    std::int64_t count = 0;

    friend bool operator==(const PieceCount&, const PieceCount&) = default;
};

// Where a currency's cash rounding step comes from.
enum class CashStepSource {
    Icu,   // the Unicode CLDR's cash rounding, as ICU gives it at run time
    Table, // the currency table, where the country's practice differs from the CLDR
    Unit,  // neither: the currency's smallest unit (ICU gave nothing usable)
};

// A currency the seller takes: its ISO 4217 code, how many decimals it writes, the notes and
// coins in circulation and the step a cash total is rounded to. Read from the currency table
// (currencies.json, compiled in), which names each currency's issuer as the source of its pieces.
class Currency {
public:
    const QString& code() const { return code_; }
    // Decimals an amount is written with: 2 for most, 0 for the yen.
    int decimals() const { return decimals_; }
    // One unit of the last decimal: 0.01, or 1 for the yen.
    Money smallestUnit() const;
    // Every note and coin in circulation, largest first (a note before a coin of its value).
    const std::vector<Denomination>& denominations() const { return denominations_; }
    // The pieces a seller counts with unless they choose otherwise: all but the rare ones.
    std::vector<Denomination> usualDenominations() const;
    // The step a cash total is rounded to (Money::roundedToStep): 0.01, 0.05, 0.50, 1.
    Money cashStep() const { return cashStep_; }
    CashStepSource cashStepSource() const { return cashStepSource_; }
    // A coarser step the seller may turn on where rounding cash is customary but not the rule
    // (0.05 for the euro and the dollar); nothing when there is none.
    std::optional<Money> optionalCashStep() const { return optionalCashStep_; }
    // The issuer the table's pieces come from ("Bank of Canada / Royal Canadian Mint").
    const QString& source() const { return source_; }

    // The currency of the compiled-in table with this ISO code; nothing when the table has none
    // or cannot be read (CurrencyTable::builtIn().error() says why).
    static std::optional<Currency> find(QStringView code);
    // The locale's currency when the table has it, else the US dollar. Nothing only when the
    // compiled-in table cannot be read.
    static std::optional<Currency> forLocale(const QLocale& locale);

    // The fewest pieces that make `amount` exactly, each piece held taken as often as needed:
    // one entry for each piece used, largest first. Empty for zero. Nothing when the pieces held
    // cannot make the amount (0.03 without 1- and 2-cent coins: round by the cash step first), for
    // a negative amount, and for pieces no currency has: more than MaxPieceKinds values, or
    // values so unlike one another that the count would need a table of more than
    // MaxCountingSteps steps.
    static std::optional<std::vector<PieceCount>>
    fewestPieces(Money amount, const std::vector<Denomination>& heldPieces);
    static constexpr std::int64_t MaxCountingSteps = std::int64_t(1) << 20;
    static constexpr std::size_t MaxPieceKinds = 255;

private:
    friend class CurrencyBuilder; // the table's reader
    QString code_;
    int decimals_ = 2;
    std::vector<Denomination> denominations_;
    Money cashStep_;
    CashStepSource cashStepSource_ = CashStepSource::Unit;
    std::optional<Money> optionalCashStep_;
    QString source_;
};

// The cash rounding step the Unicode CLDR gives a currency, as this system's ICU answers: the
// rounding increment for cash when there is one, else one unit of the cash decimals (1 for the
// Swedish krona, whose cash has no decimals). Nothing when ICU gives nothing usable.
std::optional<Money> icuCashStep(QStringView isoCode);
// The currency's name in `locale`'s language, as ICU knows it; the ISO code when it knows none.
QString currencyName(QStringView isoCode, const QLocale& locale);
// The currency's symbol in `locale` ("€", "CHF", "US$" outside the US), as ICU knows it.
QString currencySymbol(QStringView isoCode, const QLocale& locale);
// The decimals ICU writes a currency with (2 for most, 0 for the yen); nothing on an error.
std::optional<int> icuDecimals(QStringView isoCode);

// The table of currencies, read and checked: codes unique, decimals 0 to 4, pieces positive,
// exact in the currency's decimals and in Money, and strictly decreasing (a coin may follow a
// note of the same value). A damaged table is refused whole, with its reason.
class CurrencyTable {
public:
    // Reads a table in the form of currencies.json.
    static CurrencyTable read(const QByteArray& json);
    // The table compiled into the program, read once.
    static const CurrencyTable& builtIn();

    bool ok() const { return error_.isEmpty(); }
    // Why the table was refused: where, and what is wrong there.
    const QString& error() const { return error_; }
    const std::vector<Currency>& currencies() const { return currencies_; }
    const Currency* find(QStringView code) const;

private:
    std::vector<Currency> currencies_;
    QString error_;
};

} // namespace tillwick
