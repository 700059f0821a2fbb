#pragma once

#include "Change.h"
#include "PurchaseLines.h"
#include "money/Money.h"

#include <QObject>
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

signals:
    void selectedLineChanged(int line); // -1: none
    void totalTextChanged(const QString& text);
    void tenderTextChanged(const QString& text);
    void panelShownChanged(bool shown);

private:
    // The total of `lines` with the tax, rounded to cents once by CashRounding; nothing, after a
    // message, when a price or the tax cannot be read or the total leaves Money's range.
    std::optional<Money> totalOf(const std::vector<PurchaseLine>& lines);
    void adjustTotal(bool add);
    void announceTender();
    void takeTotal(Money total);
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
};

} // namespace tillwick
