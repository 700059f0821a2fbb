// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Sale.h"

#include "CashRounding.h"
#include "UnreadableText.h"
#include "inventory/Barcode.h"
#include "inventory/Inventory.h"
#include "port/Interaction.h"

#include <algorithm>

namespace tillwick {

namespace {

// Marked for translation here and translated where shown with tr(), so the text is in the language
// in force at that moment.
const char* const NoMoreInStock =
    QT_TRANSLATE_NOOP("tillwick::Sale", "Impossible: No More of that Item In Inventory");
const char* const CorrectInInventory =
    QT_TRANSLATE_NOOP("tillwick::Sale", "Correct the item on the \"Edit Inventory\" tab.");
const char* const TotalTooLarge = QT_TRANSLATE_NOOP(
    "tillwick::Sale", "The total of this purchase is too large for the register.");

// Every price in the lines was read when their total was computed.
Money priceOf(const QString& text, const MoneyFormat& format) {
    // An unreadable price becomes zero instead of a failure, so a record entry or an ended sale
    // never fails on it.
    const auto price = format.read(text);
    return price ? *price : Money();
}

} // namespace

// The journal may be null: write() and close() then skip the record, and the sale still runs as
// usual.
Sale::Sale(Inventory& inventory, Interaction& interaction, SaleJournal* journal, QObject* parent)
    : QObject(parent)
    , inventory_(inventory)
    , interaction_(interaction)
    , journal_(journal) {}

// With the panel up the tender is shown again, so its form and its cash rounding follow the new
// rules at once; a total already shown keeps its text until the next total is computed.
void Sale::setMoney(SellerMoney money) {
    money_ = std::move(money);
    // The total of an empty purchase shows in the seller's form too (the original form keeps
    // the register's "0.0").
    if (lines_.isEmpty() && state_ == SaleState::Closed && !money_.format.originalForm())
        setTotalText(money_.format.display(Money()));
    if (panelShown_)
        showTender();
    emit moneyChanged();
}

void Sale::selectLine(int line) {
    // Any index outside the lines, -1 included, clears the selection; the signal is sent only when
    // the selection really changes.
    const std::optional<int> wanted =
        line >= 0 && line < lines_.size() ? std::optional<int>(line) : std::nullopt;
    if (wanted == selected_)
        return;
    selected_ = wanted;
    emit selectedLineChanged(wanted.value_or(-1));
}

// Returns false when nothing was found (an empty code, a refused barcode, an unknown code) and
// true once an item was found, even when it could then not be sold.
bool Sale::enter(const QString& code) {
    if (code.isEmpty())
        return false;
    // A misread or mistyped product barcode is refused before it could find another item.
    if (inventory_.productBarcodes()) {
        const BarcodeCheck check = checkBarcode(code);
        if (!check.ok()) {
            interaction_.message(barcodeFaultText(code, check), MessageIcon::Exclamation);
            return false;
        }
    }
    InventoryTable& table = inventory_.table();
    const auto row = table.findBarcode(code);
    if (!row) {
        // Nothing shows; only a screen reader's user hears that nothing happened.
        interaction_.announce(tr("No item with code %1").arg(code));
        return false;
    }
    inventory_.selectRow(*row);
    const InventoryRow item = table.row(*row);

    const auto quantity = readDouble(item.quantity());
    if (!quantity) {
        interaction_.message(
            unreadableTextMessage(tr("the quantity in stock of %1").arg(item.name()),
                                  item.quantity(), quantity.error(), tr(CorrectInInventory)),
            MessageIcon::Exclamation);
        return true;
    }
    // Written as !(x > 0) so that a NaN quantity is refused as well as zero or less.
    if (!(*quantity > 0)) {
        interaction_.message(tr(NoMoreInStock));
        return true;
    }

    // The total is computed on a copy holding the new line first: when a price cannot be read or
    // the sum overflows, totalOf has already told the user, and stock, lines and record are all
    // left as they were.
    std::vector<PurchaseLine> after = lines_.rows();
    after.push_back({item.name(), item.price()});
    const auto total = totalOf(after);
    if (!total)
        return true;

    // Into the record first; after Done the tender is set afresh from the new total, so that
    // the change is never computed for less than was rung up.
    step();
    // step() comes first so a closed sale is opened (or tendered, with the panel up) before its
    // first record entry.
    write([&](SaleJournal& journal) {
        return journal.itemRungUp(item.name(), priceOf(item.price(), money_.format),
                                  total->taxPercent, total->total);
    });
    if (panelShown_)
        retender(*total);

    // The stock drops by one and is written back as text: a quantity of 3 leaves 2.
    const QString left = generalText(*quantity - 1);
    table.setQuantity(*row, left);
    // The edit boxes show the row as the sale leaves it, so a Modify keeps the unit sold.
    inventory_.setEditText(InventoryField::Quantity, left);
    // The line goes in before takeTotal(), which selects the last line, so the new item ends up
    // selected.
    lines_.append(after.back());
    takeTotal(*total);
    if (panelShown_)
        showTender();
    interaction_.announce(tr("%1, %2, total %3").arg(item.name(), item.price(), totalText_));
    // Told last, so a record failure is reported after the sale has already moved on.
    tellUnwritten();
    return true;
}

// Every failure shows its own message and returns nothing; an empty purchase totals zero without
// reading the tax text at all.
std::optional<SaleTotal> Sale::totalOf(const std::vector<PurchaseLine>& lines) {
    if (lines.empty())
        return SaleTotal();
    auto refuse = [this](const QString& message) {
        interaction_.message(message, MessageIcon::Exclamation);
        return std::optional<SaleTotal>();
    };
    Money sum;
    for (const PurchaseLine& line : lines) {
        const auto price = money_.format.read(line.price());
        if (!price)
            return refuse(unreadableTextMessage(tr("the price of %1").arg(line.name()),
                                                line.price(), price.error(),
                                                tr(CorrectInInventory)));
        // plus() gives nothing on overflow, which is refused as a total too large.
        const auto next = sum.plus(*price);
        if (!next)
            return refuse(tr(TotalTooLarge));
        sum = *next;
    }
    const QString taxText = inventory_.taxText();
    const auto tax = money_.format.read(taxText);
    if (!tax)
        return refuse(unreadableTextMessage(tr("the tax percentage"), taxText, tax.error()));
    // The tax is applied once, to the exact sum, and the result rounded to cents (the currency's
    // smallest unit) once.
    const auto taxed = sum.increasedByPercent(*tax);
    // Half away from zero: a taxed sum of exactly 10.825 becomes 10.83.
    const auto rounded = taxed ? taxed->roundedToStep(money_.currency().smallestUnit(),
                                                      StepRounding::HalfAwayFromZero)
                               : std::nullopt;
    if (!rounded)
        return refuse(tr(TotalTooLarge));
    return SaleTotal{*rounded, *tax};
}

// On failure the old total and its coupons stand; on success the coupons are dropped, as
// takeTotal() does.
bool Sale::recomputeTotal() {
    const auto total = totalOf(lines_.rows());
    if (!total)
        return false;
    takeTotal(*total);
    return true;
}

// A total computed afresh drops the coupons made since the last one.
void Sale::takeTotal(SaleTotal total) {
    taxUsed_ = total.taxPercent;
    totalBeforeCoupons_ = total.total;
    coupons_.clear();
    runningTotal_ = total.total;
    // With no lines this is -1, which clears the selection.
    selectLine(lines_.size() - 1);
    setTotalText(money_.format.display(runningTotal_));
}

// The new total is tendered afresh, so a payment computed against the old tender is dropped.
void Sale::retender(SaleTotal total) {
    write([&](SaleJournal& journal) { return journal.tendered(total.taxPercent, total.total); });
    state_ = SaleState::Tendered;
    paid_.reset();
    change_.reset();
}

// Only a closed sale changes state here; an open, tendered or paid one keeps its state.
void Sale::step() {
    if (state_ == SaleState::Closed)
        state_ = panelShown_ ? SaleState::Tendered : SaleState::Open;
}

// inRecord_ is set even without a journal or when the call fails, so close() later ends the sale
// in the record; only the first failure's reason is kept until it is told.
void Sale::write(const std::function<bool(SaleJournal&)>& call) {
    inRecord_ = true;
    if (journal_ && !call(*journal_) && !unwritten_)
        unwritten_ = journal_->lastError();
}

// The pending reason is cleared on each call, but the message shows at most once per sale; close()
// resets told_ for the next one.
void Sale::tellUnwritten() {
    if (!unwritten_)
        return;
    const QString why = unwritten_->isEmpty() ? tr("the system gave no reason") : *unwritten_;
    unwritten_.reset();
    if (told_)
        return;
    told_ = true;
    interaction_.message(
        tr("This sale could not be written to the sales record: %1. The sale itself "
           "goes on.")
            .arg(why),
        MessageIcon::Exclamation);
}

// The ended sale is taken before any state is reset, and saleEnded is sent only when something of
// this sale was written.
void Sale::close(SaleEnd end) {
    if (state_ == SaleState::Closed)
        return;
    if (inRecord_ && journal_ && !journal_->saleEnded(asEnded(), end) && !unwritten_)
        unwritten_ = journal_->lastError();
    tellUnwritten();
    state_ = SaleState::Closed;
    inRecord_ = false;
    told_ = false;
}

void Sale::deleteSelected() {
    if (!selected_)
        return;
    const int line = *selected_;
    std::vector<PurchaseLine> after = lines_.rows();
    after.erase(after.begin() + line);
    const auto total = totalOf(after);
    if (!total)
        return;

    // Copied before the row is removed, since the name and price are still needed for the record
    // and the announcement.
    const PurchaseLine gone = lines_.rows()[size_t(line)];
    step();
    write([&](SaleJournal& journal) {
        return journal.itemDeleted(gone.name(), priceOf(gone.price(), money_.format),
                                   total->taxPercent, total->total);
    });
    if (panelShown_)
        retender(*total);

    // The selection is cleared before the row goes, so no signal names a row that is gone;
    // takeTotal() then selects the new last line.
    selectLine(-1);
    lines_.remove(line);
    takeTotal(*total);
    showTender();
    interaction_.announce(tr("%1 removed, total %2").arg(gone.name(), tenderText_));
    tellUnwritten();
}

// The first Done writes the tender and any coupons taken before it and sets the sale Tendered; a
// later Done only shows and announces the tender again.
void Sale::done() {
    step();
    // Done again shows the same tender (every change after Done rewrote it): nothing to write.
    if (!panelShown_) {
        // Nothing rung up and no coupon: nothing to record yet.
        if (inRecord_ || !lines_.isEmpty()) {
            write([&](SaleJournal& journal) {
                return journal.tendered(taxUsed_, totalBeforeCoupons_);
            });
            // Coupons are taken on the panel; one taken before it was shown still stands.
            for (Money coupon : coupons_)
                write([&](SaleJournal& journal) { return journal.couponTaken(coupon); });
        }
        state_ = SaleState::Tendered;
        paid_.reset();
        change_.reset();
    }
    setPanelShown(true);
    showTender();
    announceTender();
    tellUnwritten();
}

void Sale::addToTotal() {
    adjustTotal(true);
}

void Sale::subtractFromTotal() {
    adjustTotal(false);
}

// An empty answer is taken as cancelled; an amount that pushes the tender out of Money's range is
// reported as out of range.
void Sale::adjustTotal(bool add) {
    const QString answer =
        add ? interaction_.prompt(tr("Add"), tr("How much to Add?(ex. 1.95 , 2)"))
            : interaction_.prompt(tr("Subtract"), tr("How much to subtract?(ex. 1.95 , 2)"));
    if (answer.isEmpty())
        return;
    const QString meaning = add ? tr("the amount to add") : tr("the amount to subtract");
    const auto amount = money_.format.read(answer);
    if (!amount) {
        interaction_.message(unreadableTextMessage(meaning, answer, amount.error()),
                             MessageIcon::Exclamation);
        return;
    }
    const auto adjusted = add ? runningTotal_.plus(*amount) : runningTotal_.minus(*amount);
    if (!adjusted) {
        interaction_.message(unreadableTextMessage(meaning, answer, ReadError::OutOfRange),
                             MessageIcon::Exclamation);
        return;
    }
    // Kept signed, as EndedSale's coupons are: subtracting 1.95 records -1.95, adding 2 records 2.
    const Money coupon = add ? *amount : Money().minus(*amount).value_or(*amount);
    step();
    // A coupon on a tender of nothing rung up brings the sale into the record, tender first.
    if (!inRecord_ && panelShown_)
        write(
            [&](SaleJournal& journal) { return journal.tendered(taxUsed_, totalBeforeCoupons_); });
    write([&](SaleJournal& journal) { return journal.couponTaken(coupon); });
    // The tender changed: a payment computed for the old one no longer stands.
    if (state_ == SaleState::Paid)
        state_ = SaleState::Tendered;
    // Cleared in every state, so no old paid amount or change outlives a changed tender.
    paid_.reset();
    change_.reset();

    coupons_.push_back(coupon);
    runningTotal_ = *adjusted;
    showTender();
    announceTender();
    tellUnwritten();
}

// The rounding note is spoken only when the cash rounding changed the tender.
void Sale::announceTender() {
    if (roundingText_.isEmpty())
        interaction_.announce(tr("Final tender %1").arg(tenderText_));
    else
        interaction_.announce(tr("Final tender %1, %2").arg(tenderText_, roundingText_));
}

void Sale::newSale() {
    const QString answer = interaction_.prompt(
        tr("Delete All?"), tr("To Continue with Deletion of Current Purchase, type 'yes' into the "
                              "box(without the quotes)"));
    // Only "yes", as typed or as translated, goes on; anything else, an empty answer included,
    // leaves the sale as it is.
    if (answer != QLatin1StringView("yes") && answer != tr("yes"))
        return;
    const bool inProgress = state_ != SaleState::Closed;
    // Closed before anything is cleared, since asEnded() reads the lines, coupons and payment as
    // they stood.
    close(SaleEnd::Completed);
    setPayment(PaymentMethod::Cash, Money());
    totalBeforeCoupons_ = Money();
    coupons_.clear();
    paid_.reset();
    change_.reset();
    runningTotal_ = Money();
    selectLine(-1);
    lines_.clear();
    setTotalText(QString());
    setRoundingText(QString());
    setPanelShown(false);
    interaction_.announce(tr("Sale cleared"));
    // completed() is sent only when a sale was under way, not when an already closed sale is
    // cleared.
    if (inProgress)
        emit completed();
}

// The fields are always stored, but a payment is dropped and the tender shown again only when the
// method or the card's part really changed.
void Sale::setPayment(PaymentMethod method, Money card) {
    const bool changed = method != method_ || card != splitCard_;
    method_ = method;
    splitCard_ = card;
    if (!changed)
        return;
    // The tender is paid another way: a payment computed before no longer stands.
    if (state_ == SaleState::Paid)
        state_ = SaleState::Tendered;
    paid_.reset();
    change_.reset();
    showTender();
    emit paymentChanged(method_);
}

void Sale::setCardPayments(bool taken) {
    if (taken == cardPayments_)
        return;
    cardPayments_ = taken;
    // With card payments turned off, the sale goes back to all cash.
    if (!taken)
        setPayment(PaymentMethod::Cash, Money());
    emit paymentChanged(method_);
}

void Sale::payInCash() {
    // Without card payments the key does nothing; without the panel there is no tender to pay, so
    // it beeps.
    if (!cardPayments_)
        return;
    if (!panelShown_) {
        interaction_.beep();
        return;
    }
    setPayment(PaymentMethod::Cash, Money());
    interaction_.announce(tr("Paid in cash: %1").arg(tenderText_));
}

void Sale::payByCard() {
    if (!cardPayments_)
        return;
    if (!panelShown_) {
        interaction_.beep();
        return;
    }
    setPayment(PaymentMethod::Card, Money());
    interaction_.announce(tr("Paid by card: %1").arg(tenderText_));
}

void Sale::paySplit() {
    if (!cardPayments_)
        return;
    if (!panelShown_) {
        interaction_.beep();
        return;
    }
    const QString answer =
        interaction_.prompt(tr("Card and Cash"), tr("How much of %1 is paid by card? The rest is "
                                                    "paid in cash.")
                                                     .arg(money_.format.display(runningTotal_)));
    if (answer.isEmpty())
        return;
    const auto card = money_.format.read(answer);
    if (!card) {
        interaction_.message(
            unreadableTextMessage(tr("the amount paid by card"), answer, card.error()),
            MessageIcon::Exclamation);
        return;
    }
    // The card's part must be more than zero and at most the tender: with a tender of 20.00, 20.00
    // makes it all Card, and 5.00 makes it Split with 15.00 left for cash.
    if (*card <= Money() || *card > runningTotal_) {
        interaction_.message(tr("The amount paid by card must be more than nothing and at most "
                                "the tender, %1: not %2.")
                                 .arg(money_.format.display(runningTotal_), answer),
                             MessageIcon::Exclamation);
        return;
    }
    if (*card == runningTotal_)
        setPayment(PaymentMethod::Card, Money());
    else
        setPayment(PaymentMethod::Split, *card);
    interaction_.announce(
        tr("%1 by card, %2 in cash")
            .arg(money_.format.display(cardPart()), money_.format.display(cashDue())));
}

Money Sale::cardPart() const {
    switch (method_) {
    case PaymentMethod::Cash:
        return Money();
    case PaymentMethod::Card:
        return runningTotal_;
    case PaymentMethod::Split:
        // A tender that fell below the card's part since is paid by card whole.
        return std::min(splitCard_, runningTotal_);
    }
    // Reached only for a value outside the enumerators.
    return Money();
}

Money Sale::cashPart() const {
    // The rest of the tender after the card's part, or zero when that difference leaves Money's
    // range.
    return runningTotal_.minus(cardPart()).value_or(Money());
}

QString Sale::paymentText() const {
    switch (method_) {
    case PaymentMethod::Cash:
        return tr("Paid in cash");
    case PaymentMethod::Card:
        return tr("Paid by card");
    case PaymentMethod::Split:
        return tr("Card %1 + cash").arg(money_.format.display(cardPart()));
    }
    return {};
}

// An empty answer is taken as cancelled; a card sale is refused only while its tender is on the
// panel.
std::optional<Change> Sale::computeChange(const QString& paidText) {
    if (paidText.isEmpty())
        return std::nullopt;
    if (method_ == PaymentMethod::Card && panelShown_) {
        interaction_.message(tr("This sale is paid by card: there is no change to give."));
        return std::nullopt;
    }
    // Computed against the cash due, rounded as cash is: a cash due of 7.34 and 15.00 paid give
    // 7.66.
    Change change = Change::compute(paidText, cashDue(), money_);
    if (!change.ok()) {
        interaction_.message(change.problem(), MessageIcon::Exclamation);
        return std::nullopt;
    }
    // The payment stands for the tender on the panel; without the panel there is none.
    if (panelShown_) {
        step();
        // Written only when the sale is already in the record, so a payment alone never starts a
        // record entry.
        if (inRecord_)
            write([&](SaleJournal& journal) {
                return journal.paymentTaken(change.paid(), change.amount());
            });
        state_ = SaleState::Paid;
        paid_ = change.paid();
        change_ = change.amount();
        tellUnwritten();
    }
    return change;
}

void Sale::endOfRun() {
    // A sale still under way when the program stops is recorded as Unfinished; a closed one writes
    // nothing.
    close(SaleEnd::Unfinished);
}

EndedSale Sale::asEnded() const {
    EndedSale sale;
    sale.items.reserve(std::size_t(lines_.size()));
    for (const PurchaseLine& line : lines_.rows())
        sale.items.push_back({line.name(), priceOf(line.price(), money_.format)});
    sale.taxPercent = taxUsed_;
    sale.total = totalBeforeCoupons_;
    sale.coupons = coupons_;
    sale.tender = runningTotal_;
    // What the cash rounding added to the cash part, so that tender - card + rounding is the cash
    // due, as EndedSale states.
    sale.rounding = cashDue().minus(cashPart()).value_or(Money());
    sale.method = method_;
    sale.card = cardPart();
    sale.paid = paid_;
    sale.change = change_;
    return sale;
}

// Like the other setters here, the signal is sent only when the text really changes.
void Sale::setTotalText(const QString& text) {
    if (totalText_ == text)
        return;
    totalText_ = text;
    emit totalTextChanged(text);
}

Money Sale::cashDue() const {
    // Without rounding the tender is due as it stands, a fraction of a cent included: the
    // change is rounded once, as it is counted out. A card is never rounded.
    const Money cash = cashPart();
    // A cash part of zero is never rounded; when rounding fails, the cash part is due as it
    // stands.
    if (!money_.roundsCash() || cash == Money())
        return cash;
    return money_.cashDue(cash).value_or(cash);
}

void Sale::showTender() {
    // What the customer pays in all: the card's part as it stands, the cash part rounded.
    const Money due = cardPart().plus(cashDue()).value_or(runningTotal_);
    setTenderText(money_.format.display(due));
    const Money rounding = due.minus(runningTotal_).value_or(Money());
    if (rounding == Money()) {
        setRoundingText(QString());
        return;
    }
    const QString amount = money_.format.display(rounding);
    // "Rounded +0,02 €": what the cash rounding added to the tender (or, with a minus, took off).
    setRoundingText(
        tr("Rounded %1").arg(rounding > Money() ? QStringLiteral("+") + amount : amount));
}

void Sale::setRoundingText(const QString& text) {
    if (roundingText_ == text)
        return;
    roundingText_ = text;
    emit roundingTextChanged(text);
}

void Sale::setTenderText(const QString& text) {
    if (tenderText_ == text)
        return;
    tenderText_ = text;
    emit tenderTextChanged(text);
}

void Sale::setPanelShown(bool shown) {
    if (panelShown_ == shown)
        return;
    panelShown_ = shown;
    emit panelShownChanged(shown);
}

} // namespace tillwick
