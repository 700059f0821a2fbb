// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Settings.h"
#include "money/Currency.h"
#include "money/MoneyFormat.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tillwick {

// The choices of the Settings window while the seller makes them, and the Settings they give.
// The window shows what this says and passes each gesture on; every decision is made here.
//
// Notes and coins are held by value, as the drawer is counted and as the settings file keeps
// them ("1", "0.05"): where a currency has a note and a coin of one value (the US dollar, the
// Mexican peso's 20), both rows stand for that value and are held or not together.
//
// Values equal to their defaults stay unset, so they follow the defaults if those change: the
// desktop's currency, a held set equal to the currency's usual one, rounding off where the
// currency leaves it to the seller, the desktop's language, product barcodes off. A held set
// always belongs to the chosen currency; choosing another currency starts again from that
// one's usual set.
class SettingsChoices {
    Q_DECLARE_TR_FUNCTIONS(SettingsChoices)

public:
    // The choices `current` holds. `desktop` is the desktop's locale: the currency it implies
    // when none is set, and the language amounts and currency names are written in.
    SettingsChoices(const Settings& current, const QLocale& desktop);

    // The currencies offered, by ISO code.
    static QStringList currencyCodes();
    // "EUR – Euro".
    QString currencyText(const QString& code) const;
    // "As the desktop's language and country (EUR)".
    QString desktopCurrencyText() const;
    // The currency chosen; nothing for the desktop's.
    const std::optional<QString>& chosenCurrency() const { return chosenCurrency_; }
    // The currency in force: the one chosen, else the desktop's.
    const Currency& currency() const { return currency_; }
    // Chooses a currency (nothing: the desktop's); the pieces held become its usual set, and
    // rounding returns to the currency's custom.
    void chooseCurrency(const std::optional<QString>& code);

    // The rows of the notes and coins list: the currency's pieces, largest first.
    const std::vector<Denomination>& pieces() const { return currency_.denominations(); }
    // "20 € note", "0,05 € coin".
    QString pieceText(std::size_t row) const;
    bool isHeld(std::size_t row) const;
    // Holds or drops the row's value (and so every row of that value).
    void setHeld(std::size_t row, bool held);
    // The values held, largest first, as the file keeps them.
    QStringList heldValues() const { return held_; }
    // The values a currency's drawer holds unless the seller says otherwise: its usual pieces.
    static QStringList usualValues(const Currency& currency);

    // The cash rounding row: a choice the seller makes (the check box's text) or the currency's
    // fixed rule (a sentence).
    struct RoundingRow {
        bool choice = false;
        QString text;
    };
    RoundingRow roundingRow() const;
    bool roundsCash() const { return roundCash_; }
    bool cardPayments() const { return cardPayments_; }
    void setCardPayments(bool take) { cardPayments_ = take; }
    // Only where the currency offers a choice.
    void setRoundsCash(bool round);
    // The step cash totals are rounded to with the choices made.
    Money cashStep() const;

    // The languages offered by code, each named in itself ("Deutsch").
    static QStringList languageCodes() { return SettingsFile::languages(); }
    static QString languageName(const QString& code);
    const std::optional<QString>& language() const { return language_; }
    void chooseLanguage(const std::optional<QString>& code) { language_ = code; }

    // Receipts as the seller sets them; settings() keeps only what differs from the defaults
    // (off, no name or address, an 80 mm roll, the desktop's default printer, none after a sale).
    struct Receipts {
        bool on = false;
        QString sellerName;
        QString sellerAddress;
        QString paper = QStringLiteral("80mm");
        QString printer; // a printer's name; empty: the desktop's default; ReceiptToPdf: PDF files
        bool afterSale = false;
    };
    const Receipts& receipts() const { return receipts_; }
    void setReceipts(Receipts receipts) { receipts_ = std::move(receipts); }
    // Whether the inventory last loaded or saved opens at the start and keeps its stock saved
    // after each sale. Turned off, the file it names is forgotten.
    bool keepsStock() const { return keepStock_; }
    void setKeepsStock(bool keep) { keepStock_ = keep; }
    // Product barcodes (EAN-13, EAN-8, UPC-A) beside the register's own codes; off by default.
    bool productBarcodes() const { return productBarcodes_; }
    void setProductBarcodes(bool on) { productBarcodes_ = on; }

    // Why these choices cannot be saved, for the seller; empty when they can.
    QString refusal() const;
    // The settings the choices give.
    Settings settings() const;

private:
    MoneyFormat format() const { return MoneyFormat(currency_, desktop_); }
    QString amountText(Money amount) const;

    QLocale desktop_;
    Currency desktopCurrency_;
    std::optional<QString> chosenCurrency_;
    Currency currency_;
    QStringList held_;
    bool roundCash_ = false;
    bool cardPayments_ = false;
    Settings base_; // what the window was opened with: what it does not choose stays as it is
    std::optional<QString> language_;
    Receipts receipts_;
    bool keepStock_ = false;
    std::optional<QString> lastInventory_; // not a choice: kept as it is while keepStock_ is on
    bool productBarcodes_ = false;
};

} // namespace tillwick
