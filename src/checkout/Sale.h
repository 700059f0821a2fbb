// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Change.h"
#include "EndedSale.h"
#include "PurchaseLines.h"
#include "SaleJournal.h"
#include "money/Money.h"
#include "money/SellerMoney.h"

#include <QObject>
#include <functional>
#include <optional>

namespace tillwick {

class Interaction;
class Inventory;

// Where the sale being rung up stands. A sale begins with its first step (a ring-up, a Done, a
// coupon) and is Open while items are rung up; Done makes it Tendered, and so does any step
// after Done that sets its tender afresh or changes it; Compute Change makes it Paid, for the
// tender as it stands. New, confirmed, or the end of the program makes it Closed: no sale is in
// progress until the next step begins one. Voided is a sale taken back whole.
// A sale reaches the record with its first ring-up or coupon; a Done or a payment before either
// has nothing to record.
enum class SaleState { Open, Tendered, Paid, Closed, Voided };

// A total of purchase lines, and the tax percentage it was computed with.
struct SaleTotal {
    Money total;
    Money taxPercent;
};

// The sale being rung up: the purchase lines and the selected line, the running total, the
// texts of the total and tender boxes and whether the tender panel is shown, with the commands
// of the purchase page. Every command either completes or, with one message, changes nothing.
// Each step of the sale reaches the record as it happens, before the views show it; a step that
// could not be written is told once per sale, and the sale goes on.
class Sale : public QObject {
    Q_OBJECT

public:
    // Each step of the sale is written to `journal` as it happens; with no journal nothing is
    // recorded.
    Sale(Inventory& inventory, Interaction& interaction, SaleJournal* journal,
         QObject* parent = nullptr);

    Inventory& inventory() { return inventory_; }

    // The seller's money: how amounts show and are typed, the pieces of the change and the cash
    // rounding. US dollars in the original form until set; a new one shows from the next step.
    const SellerMoney& money() const { return money_; }
    void setMoney(SellerMoney money);
    PurchaseLines& lines() { return lines_; }
    const PurchaseLines& lines() const { return lines_; }

    std::optional<int> selectedLine() const { return selected_; }
    // Selects a line in both purchase columns; -1 selects none.
    void selectLine(int line);

    SaleState state() const { return state_; }
    Money runningTotal() const { return runningTotal_; }
    QString totalText() const { return totalText_; }
    QString tenderText() const { return tenderText_; }
    // What cash rounding did to the tender, as the register shows it beside it ("Rounded
    // +0,02 €"); empty when cash is not rounded or the tender needed none.
    QString roundingText() const { return roundingText_; }
    bool panelShown() const { return panelShown_; }

    // Sells one unit of the first inventory row whose barcode is `code`. Returns whether such a
    // row was found (and selected), whether or not the sale then went through. After Done the
    // tender is set afresh from the new total, as Delete Selected sets it. With product barcodes
    // on (Inventory::productBarcodes) a code checkBarcode() refuses is refused with a message,
    // and nothing changes.
    bool enter(const QString& code);
    // Computes the running total afresh from the lines and the tax percentage, leaving the last
    // line selected. Returns false, with a message, when the lines or the tax cannot be summed.
    // Nothing reaches the record: the lines it sums are those the commands put there.
    bool recomputeTotal();
    void deleteSelected();
    void done();
    void addToTotal();
    void subtractFromTotal();
    // Asks for "yes", then ends the sale, which counts from then on, and clears the purchase for
    // the next customer.
    void newSale();
    // How the customer pays the tender, after Done: in cash (as always, the default), all by
    // card (never rounded, no change), or split (asks how much by card; the rest in cash, with
    // its rounding and change). Before Done there is no tender to pay: a beep. A payment
    // computed before no longer stands.
    // Whether cards are taken beside cash (a setting, off by default: cash only).
    bool cardPayments() const { return cardPayments_; }
    void setCardPayments(bool taken);
    void payInCash();
    void payByCard();
    void paySplit();
    PaymentMethod payment() const { return method_; }
    // The part of the tender paid by card: all of it for Card, the amount given for Split.
    Money cardPart() const;
    // How the tender is paid, in short for the person: "Paid in cash", "Paid by card",
    // "Card 5,00 € + cash".
    QString paymentText() const;
    // The change for the amount paid against the final tender; nothing for an empty amount,
    // and nothing, with a message, for one that cannot be read.
    std::optional<Change> computeChange(const QString& paidText);

    // The program is ending (Exit, the close box, a signal): the sale in progress, if it reached
    // the record, is closed there as unfinished, once. Its lines stay on the page.
    void endOfRun();
    // The sale as it stands, as it would be recorded if it ended now.
    EndedSale asEnded() const;

signals:
    void selectedLineChanged(int line); // -1: none
    void totalTextChanged(const QString& text);
    void tenderTextChanged(const QString& text);
    void roundingTextChanged(const QString& text);
    void paymentChanged(tillwick::PaymentMethod method);
    // setMoney() gave the sale another money: what names the currency shows it afresh.
    void moneyChanged();
    void panelShownChanged(bool shown);
    // New, confirmed, ended a sale in progress: it counts from now on, and so does the stock it
    // took.
    void completed();

private:
    // The total of `lines` with the tax, rounded to cents once by CashRounding; nothing, after a
    // message, when a price or the tax cannot be read or the total leaves Money's range.
    std::optional<SaleTotal> totalOf(const std::vector<PurchaseLine>& lines);
    void adjustTotal(bool add);
    void announceTender();
    void takeTotal(SaleTotal total);
    // After Done, the tender is set afresh from `total` (the caller shows it): the coupons and
    // any payment no longer stand.
    void retender(SaleTotal total);
    // A step of the sale in progress is about to happen; a sale begins if none is in progress.
    void step();
    // Writes one step to the record; the sale is then in the record, even if the write failed.
    void write(const std::function<bool(SaleJournal&)>& call);
    // Tells the person, once per sale, that a step could not be written.
    void tellUnwritten();
    // Ends the sale in progress as `end`, closing it in the record if it is there.
    void close(SaleEnd end);
    void setTotalText(const QString& text);
    // Shows the tender as cash is paid: the running total rounded by the cash rounding, with
    // the rounding beside it.
    void showTender();
    // The cash due for the tender as it stands: its cash part, rounded where cash is.
    Money cashDue() const;
    Money cashPart() const;
    void setPayment(PaymentMethod method, Money card);
    void setTenderText(const QString& text);
    void setRoundingText(const QString& text);
    void setPanelShown(bool shown);

    Inventory& inventory_;
    Interaction& interaction_;
    PurchaseLines lines_;
    std::optional<int> selected_;
    Money runningTotal_;
    QString totalText_ = QStringLiteral("0.0");
    QString tenderText_;
    QString roundingText_;
    bool panelShown_ = false;
    SellerMoney money_;

    // What the record needs beyond the lines: the tax of the last total, the coupons since, and
    // the payment for the tender as it stands (none once the tender changed after it).
    SaleJournal* journal_;
    SaleState state_ = SaleState::Closed;
    bool inRecord_ = false; // a step of the sale in progress was written (or tried)
    bool told_ = false;     // the person was told that a step of this sale was not written
    std::optional<QString> unwritten_; // why a step could not be written, until told
    Money taxUsed_;
    Money totalBeforeCoupons_;
    std::vector<Money> coupons_;
    std::optional<Money> paid_;
    std::optional<Money> change_;
    PaymentMethod method_ = PaymentMethod::Cash;
    bool cardPayments_ = false;
    Money splitCard_; // Split: the part by card
};

} // namespace tillwick
