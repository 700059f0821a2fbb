// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InventoryTable.h"

#include <algorithm>

namespace tillwick {

namespace {

// Makes room for `wanted` rows and more (see roomFor()).
void makeRoom(std::vector<InventoryRow>& rows, size_t wanted) {
    if (rows.capacity() < wanted)
        rows.reserve(std::max(InventoryTable::roomFor(wanted), 2 * rows.capacity()));
}

} // namespace

void InventoryTable::append(std::vector<InventoryRow> rows) {
    if (rows.empty())
        return;
    const int at = size();
    beginInsertRows({}, at, at + static_cast<int>(rows.size()) - 1);
    makeRoom(rows_, rows_.size() + rows.size() + 1);
    rows_.insert(rows_.end(), std::make_move_iterator(rows.begin()),
                 std::make_move_iterator(rows.end()));
    endInsertRows();
}

void InventoryTable::setQuantity(int index, const QString& quantity) {
    constexpr int Column = static_cast<int>(InventoryField::Quantity);
    rows_.at(static_cast<size_t>(index)).text(InventoryField::Quantity) = quantity;
    textsChanged(index, Column, Column);
}

std::vector<InventoryRow> InventoryTable::replaceAll(std::vector<InventoryRow> rows) {
    beginResetModel();
    rows_.swap(rows);
    makeRoom(rows_, rows_.size() + 1);
    endResetModel();
    return rows;
}

std::optional<int> InventoryTable::findBarcode(QStringView code, std::optional<int> except) const {
    for (int i = 0; i < size(); ++i)
        if (i != except && rows_[static_cast<size_t>(i)].barcode() == code)
            return i;
    return std::nullopt;
}

} // namespace tillwick
