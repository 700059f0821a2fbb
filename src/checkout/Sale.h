// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Change.h"
#include "EndedSale.h"
#include "PurchaseLines.h"
#include "money/Money.h"

#include <QObject>
#include <functional>
#include <optional>

namespace tillwick {

class Interaction;
class Inventory;

// The sale being rung up: the purchase lines and the selected line, the running total, the
// texts of the total and tender boxes and whether the tender panel is shown, with the commands
// of the purchase page. Every command either completes or, with one message, changes nothing.
class Sale : public QObject {
    Q_OBJECT

public:
    Sale(Inventory& inventory, Interaction& interaction, QObject* parent = nullptr);

    Inventory& inventory() { return inventory_; }
    PurchaseLines& lines() { return lines_; }
    const PurchaseLines& lines() const { return lines_; }

    std::optional<int> selectedLine() const { return selected_; }
    // Selects a line in both purchase columns; -1 selects none.
    void selectLine(int line);

    Money runningTotal() const { return runningTotal_; }
    QString totalText() const { return totalText_; }
    QString tenderText() const { return tenderText_; }
    bool panelShown() const { return panelShown_; }

    // Sells one unit of the first inventory row whose barcode is `code`. Returns whether such a
    // row was found (and selected), whether or not the sale then went through.
    bool enter(const QString& code);
    // Computes the running total afresh from the lines and the tax percentage, leaving the last
    // line selected. Returns false, with a message, when the lines or the tax cannot be summed.
    bool recomputeTotal();
    void deleteSelected();
    void done();
    void addToTotal();
    void subtractFromTotal();
    // Asks for "yes", then clears the purchase for the next customer.
    void newSale();
    // The change for the amount paid against the final tender; nothing for an empty amount,
    // and nothing, with a message, for one that cannot be read.
    std::optional<Change> computeChange(const QString& paidText);

    // Called with each sale that ends with purchase lines: when New clears it, or when the
    // program ends (endOfRun). A sale reaches it once: ending it again unchanged does nothing.
    void setEndHandler(std::function<void(const EndedSale&)> handler) {
        endHandler_ = std::move(handler);
    }
    // The program is ending (Exit, the close box, the end of the session): the sale in progress,
    // if it has lines, has ended.
    void endOfRun();
    // The sale as it stands, as it would be recorded if it ended now.
    EndedSale asEnded() const;

signals:
    void selectedLineChanged(int line); // -1: none
    void totalTextChanged(const QString& text);
    void tenderTextChanged(const QString& text);
    void panelShownChanged(bool shown);

private:
    // The total of `lines` with the tax, rounded to cents once by CashRounding; nothing, after a
    // message, when a price or the tax cannot be read or the total leaves Money's range.
    std::optional<Money> totalOf(const std::vector<PurchaseLine>& lines, Money* taxUsed = nullptr);
    void adjustTotal(bool add);
    void announceTender();
    void takeTotal(Money total, Money taxUsed);
    void ended();
    void setTotalText(const QString& text);
    void setTenderText(const QString& text);
    void setPanelShown(bool shown);

    Inventory& inventory_;
    Interaction& interaction_;
    PurchaseLines lines_;
    std::optional<int> selected_;
    Money runningTotal_;
    QString totalText_ = QStringLiteral("0.0");
    QString tenderText_;
    bool panelShown_ = false;

    // What the record needs beyond the lines: the tax of the last total, the coupons since, and
    // the last change computed. changes_ counts the commands that changed the sale, so a sale
    // already handed to the end handler is not handed again unless it changed since.
    Money taxUsed_;
    Money totalBeforeCoupons_;
    std::vector<Money> coupons_;
    std::optional<Money> paid_;
    std::optional<Money> change_;
    quint64 changes_ = 0;
    std::optional<quint64> endedAt_;
    std::function<void(const EndedSale&)> endHandler_;
};

} // namespace tillwick
