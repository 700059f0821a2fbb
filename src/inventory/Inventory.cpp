// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Inventory.h"

#include "Barcode.h"
#include "OneLineText.h"
#include "port/Interaction.h"

#include <QThreadPool>
#include <algorithm>

namespace tillwick {

namespace {

const char* const FillAllFields =
    QT_TRANSLATE_NOOP("tillwick::Inventory", "You Must Fill in ALL Fields");
const char* const BarcodeInUse = QT_TRANSLATE_NOOP("tillwick::Inventory", "Barcode Already In Use");
const char* const SelectBeforeModify =
    QT_TRANSLATE_NOOP("tillwick::Inventory",
                      "Select the item to change in the Item Name list first, then press Modify.");

} // namespace

QString itemCountText(qsizetype count) {
    return count == 1 ? Inventory::tr("1 item") : Inventory::tr("%1 items").arg(count);
}

Inventory::Inventory(Interaction& interaction, QObject* parent)
    : QObject(parent)
    , interaction_(interaction) {}

void Inventory::selectRow(int row) {
    Q_ASSERT(row >= 0 && row < table_.size());
    selected_ = row;
    emit selectedRowChanged(row);
    setEditTexts(table_.row(row));
}

void Inventory::clearSelection() {
    if (!selected_)
        return;
    selected_.reset();
    emit selectedRowChanged(-1);
}

int Inventory::longestEditText(InventoryField field) const {
    if (field == InventoryField::Barcode && productBarcodes_)
        return LongestProductCode;
    return description(field).maxLength;
}

void Inventory::setProductBarcodes(bool on) {
    if (productBarcodes_ == on)
        return;
    productBarcodes_ = on;
    // Off again, the barcode edit text is cut as it is without the setting.
    setEditText(InventoryField::Barcode, edit_.barcode());
    emit productBarcodesChanged(on);
}

void Inventory::setEditText(InventoryField field, const QString& text) {
    // Every edit text may end up in the inventory file, one value a line.
    const int longest = longestEditText(field);
    const QString line = oneLineText(text);
    const QString value = longest > 0 ? line.left(longest) : line;
    QString& current = edit_.text(field);
    if (current == value)
        return;
    current = value;
    emit editTextChanged(field, value);
}

void Inventory::setEditTexts(const InventoryRow& texts) {
    for (const FieldDescription& f : InventoryFields)
        setEditText(f.field, texts.text(f.field));
}

void Inventory::setTaxText(const QString& text) {
    const QString line = oneLineText(text);
    if (tax_ == line)
        return;
    tax_ = line;
    emit taxTextChanged(line);
}

bool Inventory::editTextsComplete() const {
    return std::ranges::none_of(edit_.texts, &QString::isEmpty);
}

bool Inventory::barcodeAccepted() {
    if (!productBarcodes_)
        return true;
    const BarcodeCheck check = checkBarcode(edit_.barcode());
    if (check.ok())
        return true;
    interaction_.message(barcodeFaultText(edit_.barcode(), check), MessageIcon::Exclamation);
    return false;
}

void Inventory::addNewItem() {
    if (!editTextsComplete()) {
        interaction_.message(tr(FillAllFields));
        return;
    }
    if (!barcodeAccepted())
        return;
    if (table_.findBarcode(edit_.barcode())) {
        interaction_.message(tr(BarcodeInUse));
        return;
    }
    const QString name = edit_.name();
    table_.append(edit_);
    setEditTexts({});
    interaction_.announce(tr("%1 added, %2").arg(name, itemCountText(table_.size())));
}

void Inventory::modify() {
    if (!editTextsComplete()) {
        interaction_.message(tr(FillAllFields));
        return;
    }
    if (!selected_) {
        interaction_.message(tr(SelectBeforeModify));
        return;
    }
    if (!barcodeAccepted())
        return;
    // A row may keep its own barcode; only another row's equal barcode is in the way.
    if (table_.findBarcode(edit_.barcode(), selected_)) {
        interaction_.message(tr(BarcodeInUse));
        return;
    }
    const QString name = edit_.name();
    table_.replace(*selected_, edit_);
    setEditTexts({});
    interaction_.announce(tr("%1 changed").arg(name));
}

void Inventory::deleteSelected() {
    if (!selected_)
        return;
    const int row = *selected_;
    const QString name = table_.row(row).name();
    clearSelection();
    table_.remove(row);
    interaction_.announce(tr("%1 deleted, %2").arg(name, itemCountText(table_.size())));
}

void Inventory::deleteAll() {
    const QString answer = interaction_.prompt(
        tr("Delete All?"),
        tr("To Continue with Deletion of Inventory type 'yes' into the box(without the "
           "quotes) NOTE: if your inventory is saved and you do not save over it then it "
           "can be recovered."));
    if (answer != QLatin1StringView("yes") && answer != tr("yes"))
        return;
    clearInventory();
    interaction_.announce(tr("Inventory cleared"));
}

void Inventory::clearInventory() {
    // Rows go first to last, each selected before it goes, so the edit texts end with the
    // last row's; selecting only the last one leaves the same state at a fraction of the cost.
    if (!table_.isEmpty())
        selectRow(table_.size() - 1);
    clearSelection();
    table_.clear();
}

void Inventory::replaceInventory(std::vector<InventoryRow> rows, const QString& taxText) {
    if (!table_.isEmpty())
        selectRow(table_.size() - 1);
    clearSelection();
    std::vector<InventoryRow> replaced = table_.replaceAll(std::move(rows));
    setTaxText(taxText);
    // Freeing many rows takes milliseconds that the new rows can use to show: a large inventory
    // is freed on a worker thread. Nothing else holds its texts but shared copies, whose counts
    // are atomic.
    constexpr size_t FreedHere = 1000;
    if (replaced.size() > FreedHere)
        QThreadPool::globalInstance()->start([rows = std::move(replaced)]() mutable { rows = {}; });
}

} // namespace tillwick
