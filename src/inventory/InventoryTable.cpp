// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InventoryTable.h"

#include <algorithm>

namespace tillwick {

namespace {

// Makes room for `wanted` rows and more (see roomFor()).
void makeRoom(std::vector<InventoryRow>& rows, size_t wanted) {
    // The vector grows to at least double its capacity, so many single appends stay cheap: at
    // capacity 100 with 101 wanted, roomFor(101) is 129, and 200 is reserved.
    if (rows.capacity() < wanted)
        rows.reserve(std::max(InventoryTable::roomFor(wanted), 2 * rows.capacity()));
}

} // namespace

void InventoryTable::append(InventoryRow row) {
    RowTableModel::append(std::move(row));
    // The base class put the row at the end, so its number is size() - 1.
    indexRow(size() - 1);
}

void InventoryTable::append(std::vector<InventoryRow> rows) {
    if (rows.empty())
        return;
    const int at = size();
    beginInsertRows({}, at, at + static_cast<int>(rows.size()) - 1);
    // One more than the rows after the insert, so the next single append finds room and moves no
    // rows.
    makeRoom(rows_, rows_.size() + rows.size() + 1);
    rows_.insert(rows_.end(), std::make_move_iterator(rows.begin()),
                 std::make_move_iterator(rows.end()));
    // Indexing in rising order keeps each hash's first row the lowest one.
    for (int i = at; i < size(); ++i)
        indexRow(i);
    endInsertRows();
}

void InventoryTable::replace(int index, InventoryRow row) {
    // Unindexed before the assignment, because unindexRow hashes the barcode the row holds now and
    // would miss the old entry afterwards.
    unindexRow(index);
    rows_.at(static_cast<size_t>(index)) = std::move(row);
    indexRow(index);
    textsChanged(index, 0, ColumnCount - 1);
}

void InventoryTable::remove(int index) {
    // Unindexed while the row is still in place, so unindexRow's search for the next row of the
    // same hash sees the rows as they are.
    unindexRow(index);
    RowTableModel::remove(index);
    // The rows after it move up one.
    for (Rows& rows : barcodes_)
        if (rows.first > index)
            --rows.first;
}

void InventoryTable::clear() {
    RowTableModel::clear();
    barcodes_.clear();
}

void InventoryTable::setQuantity(int index, const QString& quantity) {
    constexpr int Column = static_cast<int>(InventoryField::Quantity);
    // The barcode is untouched, so the index needs no change.
    rows_.at(static_cast<size_t>(index)).text(InventoryField::Quantity) = quantity;
    textsChanged(index, Column, Column);
}

std::vector<InventoryRow> InventoryTable::replaceAll(std::vector<InventoryRow> rows) {
    beginResetModel();
    rows_.swap(rows);
    // As in append, this leaves room for the next row.
    makeRoom(rows_, rows_.size() + 1);
    reindex();
    endResetModel();
    return rows;
}

std::optional<int> InventoryTable::findBarcode(QStringView code, std::optional<int> except) const {
    const auto found = barcodes_.constFind(hashOf(code));
    if (found == barcodes_.cend())
        return std::nullopt;
    const Rows rows = *found;
    // A single row under this hash may still hold another code, so its text is compared.
    if (rows.count == 1)
        return rows.first != except && rows_[size_t(rows.first)].barcode() == code
                   ? std::optional(rows.first)
                   : std::nullopt;
    // Rows of one code, or codes of one hash value: the rows from the first of them on.
    for (int i = rows.first; i < size(); ++i)
        if (i != except && rows_[static_cast<size_t>(i)].barcode() == code)
            return i;
    return std::nullopt;
}

size_t InventoryTable::hashOf(QStringView code) {
    // The same seed on every call, so the hashes stored by indexRow match the ones findBarcode and
    // unindexRow compute.
    return qHash(code, QHashSeed::globalSeed());
}

void InventoryTable::indexRow(int index) {
    Rows& rows = barcodes_[hashOf(rows_[static_cast<size_t>(index)].barcode())];
    if (rows.count == 0 || index < rows.first)
        rows.first = index;
    ++rows.count;
}

void InventoryTable::unindexRow(int index) {
    const size_t hash = hashOf(rows_.at(static_cast<size_t>(index)).barcode());
    const auto found = barcodes_.find(hash);
    Q_ASSERT(found != barcodes_.end());
    if (--found->count == 0) {
        barcodes_.erase(found);
    } else if (found->first == index) {
        // The removed row was the lowest of its hash and others remain, so a row with this hash
        // lies after it and the search stops before the end.
        int next = index + 1;
        while (hashOf(rows_[static_cast<size_t>(next)].barcode()) != hash)
            ++next;
        found->first = next;
    }
}

void InventoryTable::reindex() {
    barcodes_.clear();
    barcodes_.reserve(qsizetype(rows_.size()));
    for (int i = 0; i < size(); ++i)
        indexRow(i);
}

} // namespace tillwick
