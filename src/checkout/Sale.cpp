// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Sale.h"

#include "CashRounding.h"
#include "UnreadableText.h"
#include "inventory/Inventory.h"
#include "port/Interaction.h"

namespace tillwick {

namespace {

const QString NoMoreInStock = QStringLiteral("Impossible: No More of that Item In Inventory");
const QString CorrectInInventory =
    QStringLiteral("Correct the item on the \"Edit Inventory\" tab.");
const QString TotalTooLarge =
    QStringLiteral("The total of this purchase is too large for the register.");

} // namespace

Sale::Sale(Inventory& inventory, Interaction& interaction, QObject* parent)
    : QObject(parent)
    , inventory_(inventory)
    , interaction_(interaction) {}

void Sale::selectLine(int line) {
    const std::optional<int> wanted =
        line >= 0 && line < lines_.size() ? std::optional<int>(line) : std::nullopt;
    if (wanted == selected_)
        return;
    selected_ = wanted;
    emit selectedLineChanged(wanted.value_or(-1));
}

bool Sale::enter(const QString& code) {
    if (code.isEmpty())
        return false;
    InventoryTable& table = inventory_.table();
    const auto row = table.findBarcode(code);
    if (!row) {
        // Nothing shows; only a screen reader's user hears that nothing happened.
        interaction_.announce(QStringLiteral("No item with code %1").arg(code));
        return false;
    }
    inventory_.selectRow(*row);
    const InventoryRow item = table.row(*row);

    const auto quantity = readDouble(item.quantity());
    if (!quantity) {
        interaction_.message(
            unreadableTextMessage(QStringLiteral("the quantity in stock of %1").arg(item.name()),
                                  item.quantity(), quantity.error(), CorrectInInventory),
            MessageIcon::Exclamation);
        return true;
    }
    if (!(*quantity > 0)) {
        interaction_.message(NoMoreInStock);
        return true;
    }

    std::vector<PurchaseLine> after = lines_.rows();
    after.push_back({item.name(), item.price()});
    Money tax;
    const auto total = totalOf(after, &tax);
    if (!total)
        return true;

    table.setQuantity(*row, generalText(*quantity - 1));
    lines_.append(after.back());
    takeTotal(*total, tax);
    interaction_.announce(
        QStringLiteral("%1, %2, total %3").arg(item.name(), item.price(), totalText_));
    return true;
}

std::optional<Money> Sale::totalOf(const std::vector<PurchaseLine>& lines, Money* taxUsed) {
    if (lines.empty())
        return Money();
    auto refuse = [this](const QString& message) {
        interaction_.message(message, MessageIcon::Exclamation);
        return std::optional<Money>();
    };
    Money sum;
    for (const PurchaseLine& line : lines) {
        const auto price = Money::fromText(line.price());
        if (!price)
            return refuse(unreadableTextMessage(QStringLiteral("the price of %1").arg(line.name()),
                                                line.price(), price.error(), CorrectInInventory));
        const auto next = sum.plus(*price);
        if (!next)
            return refuse(TotalTooLarge);
        sum = *next;
    }
    const QString taxText = inventory_.taxText();
    const auto tax = Money::fromText(taxText);
    if (!tax)
        return refuse(
            unreadableTextMessage(QStringLiteral("the tax percentage"), taxText, tax.error()));
    if (taxUsed)
        *taxUsed = *tax;
    // The tax is applied once, to the exact sum, and the result rounded to cents once.
    const auto taxed = sum.increasedByPercent(*tax);
    if (!taxed)
        return refuse(TotalTooLarge);
    return taxed->roundedToCents(CashRounding);
}

bool Sale::recomputeTotal() {
    Money tax;
    const auto total = totalOf(lines_.rows(), &tax);
    if (!total)
        return false;
    takeTotal(*total, tax);
    return true;
}

// A total computed afresh drops the coupons made since the last one.
void Sale::takeTotal(Money total, Money taxUsed) {
    ++changes_;
    taxUsed_ = taxUsed;
    totalBeforeCoupons_ = total;
    coupons_.clear();
    runningTotal_ = total;
    selectLine(lines_.size() - 1);
    setTotalText(runningTotal_.display());
}

void Sale::deleteSelected() {
    if (!selected_)
        return;
    const int line = *selected_;
    std::vector<PurchaseLine> after = lines_.rows();
    after.erase(after.begin() + line);
    Money tax;
    const auto total = totalOf(after, &tax);
    if (!total)
        return;

    const QString name = lines_.rows()[size_t(line)].name();
    selectLine(-1);
    lines_.remove(line);
    takeTotal(*total, tax);
    setTenderText(runningTotal_.display());
    interaction_.announce(QStringLiteral("%1 removed, total %2").arg(name, tenderText_));
}

void Sale::done() {
    setPanelShown(true);
    setTenderText(runningTotal_.display());
    announceTender();
}

void Sale::addToTotal() {
    adjustTotal(true);
}

void Sale::subtractFromTotal() {
    adjustTotal(false);
}

void Sale::adjustTotal(bool add) {
    const QString answer =
        add ? interaction_.prompt(QStringLiteral("Add"),
                                  QStringLiteral("How much to Add?(ex. 1.95 , 2)"))
            : interaction_.prompt(QStringLiteral("Subtract"),
                                  QStringLiteral("How much to subtract?(ex. 1.95 , 2)"));
    if (answer.isEmpty())
        return;
    const QString meaning =
        add ? QStringLiteral("the amount to add") : QStringLiteral("the amount to subtract");
    const auto amount = Money::fromText(answer);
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
    ++changes_;
    coupons_.push_back(add ? *amount : Money().minus(*amount).value_or(*amount));
    runningTotal_ = *adjusted;
    setTenderText(runningTotal_.display());
    announceTender();
}

void Sale::announceTender() {
    interaction_.announce(QStringLiteral("Final tender %1").arg(tenderText_));
}

void Sale::newSale() {
    const QString answer = interaction_.prompt(
        QStringLiteral("Delete All?"),
        QStringLiteral("To Continue with Deletion of Current Purchase, type 'yes' into the "
                       "box(without the quotes)"));
    if (answer != QLatin1StringView("yes"))
        return;
    ended();
    ++changes_;
    totalBeforeCoupons_ = Money();
    coupons_.clear();
    paid_.reset();
    change_.reset();
    runningTotal_ = Money();
    selectLine(-1);
    lines_.clear();
    setTotalText(QString());
    setPanelShown(false);
    interaction_.announce(QStringLiteral("Sale cleared"));
}

std::optional<Change> Sale::computeChange(const QString& paidText) {
    if (paidText.isEmpty())
        return std::nullopt;
    Change change = Change::compute(paidText, tenderText_);
    if (!change.ok()) {
        interaction_.message(change.problem(), MessageIcon::Exclamation);
        return std::nullopt;
    }
    ++changes_;
    paid_ = change.paid();
    change_ = change.amount();
    return change;
}

void Sale::endOfRun() {
    ended();
}

void Sale::ended() {
    if (lines_.size() == 0 || endedAt_ == changes_)
        return;
    endedAt_ = changes_;
    if (endHandler_)
        endHandler_(asEnded());
}

EndedSale Sale::asEnded() const {
    EndedSale sale;
    sale.items.reserve(std::size_t(lines_.size()));
    for (const PurchaseLine& line : lines_.rows()) {
        // Every price was read when the total was computed.
        const auto price = Money::fromText(line.price());
        sale.items.push_back({line.name(), price ? *price : Money()});
    }
    sale.taxPercent = taxUsed_;
    sale.total = totalBeforeCoupons_;
    sale.coupons = coupons_;
    sale.tender = runningTotal_;
    sale.paid = paid_;
    sale.change = change_;
    return sale;
}

void Sale::setTotalText(const QString& text) {
    if (totalText_ == text)
        return;
    totalText_ = text;
    emit totalTextChanged(text);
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
