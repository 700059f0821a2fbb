// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsChoices.h"

#include <algorithm>

namespace tillwick {

namespace {

// Gives the currency found, or a default-constructed Currency when there is none; the constructor
// uses it for the desktop's locale, whose currency the table may not know.
Currency currencyOr(const std::optional<Currency>& currency) {
    return currency ? *currency : Currency();
}

// The pieces of `currency` whose values are among `values`.
std::vector<Denomination> piecesOf(const Currency& currency, const QStringList& values) {
    // Walks the currency's own list, so the pieces come out in the currency's order whatever order
    // `values` has; values that are not among the currency's pieces drop out, and where a note and
    // a coin share a value both are returned.
    std::vector<Denomination> pieces;
    for (const Denomination& piece : currency.denominations())
        if (values.contains(piece.text))
            pieces.push_back(piece);
    return pieces;
}

} // namespace

// chooseCurrency sets currency_, resets held_ to the usual set and roundCash_ to false, so the
// saved held set and rounding must be read after it, or they would be overwritten by the
// currency's defaults.
SettingsChoices::SettingsChoices(const Settings& current, const QLocale& desktop)
    : desktop_(desktop)
    , desktopCurrency_(currencyOr(Currency::forLocale(desktop)))
    , language_(current.language)
    , keepStock_(current.keepStock.value_or(false))
    , lastInventory_(current.lastInventory)
    , productBarcodes_(current.productBarcodes.value_or(false)) {
    // A code the table does not know cannot be counted in: the desktop's currency stands.
    chooseCurrency(current.currency && Currency::find(*current.currency) ? current.currency
                                                                         : std::nullopt);
    // The saved values are filtered through this currency's pieces: kept in its order, a value
    // shared by a note and a coin listed once, unknown values dropped. For pieces 1 and 0.05, a
    // saved ["0.05", "7", "1"] gives ["1", "0.05"].
    if (current.held) {
        QStringList held;
        for (const Denomination& piece : pieces())
            if (current.held->contains(piece.text) && !held.contains(piece.text))
                held.append(piece.text);
        // A set of another currency's values (the desktop's currency changed) is no set here.
        if (!held.isEmpty())
            held_ = held;
    }
    // Read only where the currency offers a choice; otherwise roundCash_ stays false as
    // chooseCurrency left it.
    if (currency_.optionalCashStep())
        roundCash_ = current.cashRounding.value_or(false);
    receipts_.on = current.receipts.value_or(false);
    receipts_.sellerName = current.sellerName.value_or(QString());
    receipts_.sellerAddress = current.sellerAddress.value_or(QString());
    // An unset paper keeps the Receipts default "80mm"; a paper the file names is taken as it is
    // here, and settings() writes it back only if it is one of receiptPapers().
    receipts_.paper = current.receiptPaper.value_or(receipts_.paper);
    receipts_.printer = current.receiptPrinter.value_or(QString());
    receipts_.afterSale = current.receiptAfterSale.value_or(false);
    cardPayments_ = current.cardPayments.value_or(false);
    // base_ keeps every field, including those this class never chooses, and settings() starts
    // from it.
    base_ = current;
}

// Sorted so the codes are offered alphabetically, whatever order the table keeps.
QStringList SettingsChoices::currencyCodes() {
    QStringList codes;
    for (const Currency& currency : CurrencyTable::builtIn().currencies())
        codes.append(currency.code());
    codes.sort();
    return codes;
}

QString SettingsChoices::currencyText(const QString& code) const {
    return tr("%1 – %2", "currency: ISO code – name").arg(code, currencyName(code, desktop_));
}

QString SettingsChoices::desktopCurrencyText() const {
    return tr("As the desktop's language and country (%1)").arg(desktopCurrency_.code());
}

// An unknown code counts as nothing chosen: chosenCurrency_ is cleared and the desktop's currency
// stands. Every call restarts the held set and rounding, even one that chooses the same currency
// again.
void SettingsChoices::chooseCurrency(const std::optional<QString>& code) {
    const std::optional<Currency> found = code ? Currency::find(*code) : std::nullopt;
    chosenCurrency_ = found ? code : std::nullopt;
    currency_ = found ? *found : desktopCurrency_;
    held_ = usualValues(currency_);
    roundCash_ = false;
}

// `row` indexes pieces() of the currency in force; at() throws std::out_of_range past its end.
QString SettingsChoices::pieceText(std::size_t row) const {
    const Denomination& piece = pieces().at(row);
    const QString value = format().piece(piece);
    return piece.kind == PieceKind::Note ? tr("%1 note").arg(value) : tr("%1 coin").arg(value);
}

bool SettingsChoices::isHeld(std::size_t row) const {
    return held_.contains(pieces().at(row).text);
}

// Works by value, so holding a note also holds the coin of the same value; nothing changes when
// the row already shows the wanted state.
void SettingsChoices::setHeld(std::size_t row, bool held) {
    const QString& value = pieces().at(row).text;
    if (held == held_.contains(value))
        return;
    if (!held) {
        held_.removeAll(value);
        return;
    }
    // Kept in the currency's order, largest first.
    QStringList ordered;
    // Rebuilt from the currency's list rather than appended to, so held_ stays in the currency's
    // order with each value once: held ["1", "0.05"] plus "0.10" gives ["1", "0.10", "0.05"].
    for (const Denomination& piece : pieces())
        if ((piece.text == value || held_.contains(piece.text)) && !ordered.contains(piece.text))
            ordered.append(piece.text);
    held_ = ordered;
}

// Duplicates are skipped because a note and a coin can share a value; the order is that of
// usualDenominations().
QStringList SettingsChoices::usualValues(const Currency& currency) {
    QStringList values;
    for (const Denomination& piece : currency.usualDenominations())
        if (!values.contains(piece.text))
            values.append(piece.text);
    return values;
}

QString SettingsChoices::amountText(Money amount) const {
    // As a piece of that value is written: "0,05 €", "1 kr".
    return format().piece(Denomination{amount, PieceKind::Coin, amount.text()});
}

// Three cases: an optional step gives a check box; a fixed step coarser than the smallest unit
// gives a sentence naming that step; otherwise a sentence saying there is no rounding.
SettingsChoices::RoundingRow SettingsChoices::roundingRow() const {
    if (const std::optional<Money> step = currency_.optionalCashStep())
        return {true, tr("Round cash totals to %1").arg(amountText(*step))};
    if (currency_.cashStep() > currency_.smallestUnit())
        return {false, tr("Cash totals are rounded to %1.").arg(amountText(currency_.cashStep()))};
    return {false, tr("Cash totals are not rounded.")};
}

void SettingsChoices::setRoundsCash(bool round) {
    // Turning rounding on is ignored where the currency has no optional step, so roundCash_ is
    // true only where the seller has a choice.
    roundCash_ = round && currency_.optionalCashStep().has_value();
}

Money SettingsChoices::cashStep() const {
    const std::optional<Money> optional = currency_.optionalCashStep();
    // With a fixed step of 0.01 and an optional one of 0.05, rounding on gives 0.05 and rounding
    // off gives 0.01.
    return roundCash_ && optional ? *optional : currency_.cashStep();
}

QString SettingsChoices::languageName(const QString& code) {
    if (code == u"en")
        return QStringLiteral("English");
    if (code == u"de")
        return QStringLiteral("Deutsch");
    if (code == u"fr")
        return QStringLiteral("Français");
    if (code == u"es")
        return QStringLiteral("Español");
    // The four languages the register speaks have fixed names; any other code takes Qt's native
    // name with its first letter capitalised, or the code itself when Qt has no name for it.
    QString name = QLocale(code).nativeLanguageName();
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    return name.isEmpty() ? code : name;
}

// Checks run in order, and the first that fails is the only one reported: the name and address
// lengths, an empty held set, then whether the held pieces can make the cash step.
QString SettingsChoices::refusal() const {
    if (receipts_.sellerName.size() > SettingsFile::MaxSellerName)
        return tr("The seller's name is longer than %1 characters.")
            .arg(SettingsFile::MaxSellerName);
    if (receipts_.sellerAddress.size() > SettingsFile::MaxSellerAddress)
        return tr("The seller's address is longer than %1 characters.")
            .arg(SettingsFile::MaxSellerAddress);
    if (held_.isEmpty())
        return tr("Check at least one note or coin the drawer holds.");
    const std::vector<Denomination> held = piecesOf(currency_, held_);
    const Money step = cashStep();
    if (Currency::fewestPieces(step, held))
        return {};
    const std::optional<Money> coarser = currency_.optionalCashStep();
    // When the held pieces cannot make the current step but could make the coarser optional one,
    // the message also offers turning rounding on.
    if (coarser && !roundCash_ && Currency::fewestPieces(*coarser, held))
        return tr("The notes and coins held cannot make %1, the smallest cash amount. Hold a "
                  "smaller coin, or round cash totals to %2.")
            .arg(amountText(step), amountText(*coarser));
    return tr("The notes and coins held cannot make %1, the smallest cash amount. Hold a "
              "smaller coin.")
        .arg(amountText(step));
}

Settings SettingsChoices::settings() const {
    // Each field this class chooses is first reset, then set only when it differs from its
    // default, so defaults stay unset in the file and follow any later change of the defaults.
    Settings settings = base_;
    settings.currency = chosenCurrency_;
    settings.held.reset();
    // Comparing whole lists works because the constructor, setHeld and usualValues all keep values
    // in the currency's order with each one listed once.
    if (held_ != usualValues(currency_))
        settings.held = held_;
    settings.cashRounding.reset();
    if (roundCash_)
        settings.cashRounding = true;
    settings.language = language_;
    settings.cardPayments.reset();
    if (cardPayments_)
        settings.cardPayments = true;
    const Receipts defaults;
    settings.receipts.reset();
    settings.sellerName.reset();
    settings.sellerAddress.reset();
    settings.receiptPaper.reset();
    settings.receiptPrinter.reset();
    settings.receiptAfterSale.reset();
    if (receipts_.on)
        settings.receipts = true;
    // Trimmed before it is kept, so a name of spaces only is left unset.
    if (!receipts_.sellerName.trimmed().isEmpty())
        settings.sellerName = receipts_.sellerName.trimmed();
    if (!receipts_.sellerAddress.trimmed().isEmpty())
        settings.sellerAddress = receipts_.sellerAddress.trimmed();
    if (receipts_.paper != defaults.paper &&
        SettingsFile::receiptPapers().contains(receipts_.paper))
        settings.receiptPaper = receipts_.paper;
    if (!receipts_.printer.isEmpty())
        settings.receiptPrinter = receipts_.printer;
    if (receipts_.afterSale)
        settings.receiptAfterSale = true;
    settings.keepStock.reset();
    settings.lastInventory.reset();
    // With keepStock off, lastInventory is dropped as well, so the file it named is forgotten.
    if (keepStock_) {
        settings.keepStock = true;
        settings.lastInventory = lastInventory_;
    }
    settings.productBarcodes.reset();
    if (productBarcodes_)
        settings.productBarcodes = true;
    return settings;
}

} // namespace tillwick
