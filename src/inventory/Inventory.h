// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "InventoryTable.h"

#include <QObject>
#include <optional>

namespace tillwick {

class Interaction;

// "1 item", "3 items": how many rows, as the register says it.
QString itemCountText(qsizetype count);

// The register's inventory as the editor sees it: the rows, the selected row, an edit text
// per field and the tax percentage that is saved with the rows, and the editing commands.
class Inventory : public QObject {
    Q_OBJECT

public:
    explicit Inventory(Interaction& interaction, QObject* parent = nullptr);

    InventoryTable& table() { return table_; }
    const InventoryTable& table() const { return table_; }

    // Select row: marks the row and copies its texts into the edit texts.
    void selectRow(int row);
    void clearSelection();
    std::optional<int> selectedRow() const { return selected_; }

    QString editText(InventoryField field) const { return edit_.text(field); }
    // Sets the edit text of `field` as one line (oneLineText()), cut to the field's longest
    // text. Add and Modify take the edit texts, so no line break or NUL reaches a row.
    void setEditText(InventoryField field, const QString& text);
    // The most characters of the edit text of `field` (0: any): the field's maxLength, and for
    // the barcode with product barcodes on, the longest product barcode.
    int longestEditText(InventoryField field) const;
    const InventoryRow& editTexts() const { return edit_; }

    QString taxText() const { return tax_; }
    // Sets the tax text as one line (oneLineText()).
    void setTaxText(const QString& text);

    // Product barcodes (Settings::productBarcodes): the barcode edit text takes up to 13 digits,
    // Add and Modify take a code only of a kind checkBarcode() knows, its check digit right, and
    // the purchase rings up only such codes. Off, the register keeps its own codes of up to 3
    // digits, and turning it off cuts the barcode edit text to them again.
    bool productBarcodes() const { return productBarcodes_; }
    void setProductBarcodes(bool on);

    // Commands of the editor. Each either completes or, with a message, changes nothing.
    void addNewItem();
    void modify();
    void deleteSelected();
    void deleteAll();
    // Removes every row; the edit texts end with those of what was the last row.
    void clearInventory();
    // Clears the inventory as clearInventory() does and puts `rows` in its place, with the tax
    // text, as one change of the table.
    void replaceInventory(std::vector<InventoryRow> rows, const QString& taxText);

signals:
    void selectedRowChanged(int row); // -1: none
    void editTextChanged(tillwick::InventoryField field, const QString& text);
    void taxTextChanged(const QString& text);
    void productBarcodesChanged(bool on);

private:
    bool editTextsComplete() const;
    // Whether the barcode edit text may go into a row; if not, the person is told why.
    bool barcodeAccepted();
    void setEditTexts(const InventoryRow& texts);

    Interaction& interaction_;
    InventoryTable table_;
    std::optional<int> selected_;
    InventoryRow edit_;
    QString tax_ = QStringLiteral("8");
    bool productBarcodes_ = false;
};

} // namespace tillwick
