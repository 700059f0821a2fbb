#include "InventoryTable.h"

#include "profile/HugePages.h"

#include <algorithm>

namespace tillwick {

namespace {

// Makes room for `wanted` rows and an eighth more. Rows loaded or appended in one piece would
// otherwise fill their vector exactly, and the next row added would move every row to a larger
// one: more than a frame's time at 100,000 rows, paid here once with the rows taken in.
void makeRoom(std::vector<InventoryRow>& rows, size_t wanted) {
    if (rows.capacity() >= wanted)
        return;
    std::vector<InventoryRow> roomy;
    roomy.reserve(std::max(wanted + wanted / 8 + 16, 2 * rows.capacity()));
    profile::adviseHugePages(roomy.data(), roomy.capacity() * sizeof(InventoryRow));
    roomy.insert(roomy.end(), std::make_move_iterator(rows.begin()),
                 std::make_move_iterator(rows.end()));
    rows.swap(roomy);
}

} // namespace

void InventoryTable::append(InventoryRow row) {
    const int at = size();
    beginInsertRows({}, at, at);
    rows_.push_back(std::move(row));
    endInsertRows();
}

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

void InventoryTable::replace(int index, InventoryRow row) {
    rows_.at(static_cast<size_t>(index)) = std::move(row);
    emit dataChanged(this->index(index, 0), this->index(index, ColumnCount - 1));
}

void InventoryTable::setQuantity(int index, const QString& quantity) {
    rows_.at(static_cast<size_t>(index)).quantity = quantity;
    emit dataChanged(this->index(index, Quantity), this->index(index, Quantity));
}

void InventoryTable::remove(int index) {
    Q_ASSERT(index >= 0 && index < size());
    beginRemoveRows({}, index, index);
    rows_.erase(rows_.begin() + index);
    endRemoveRows();
}

void InventoryTable::clear() {
    beginResetModel();
    rows_.clear();
    endResetModel();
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
        if (i != except && rows_[static_cast<size_t>(i)].barcode == code)
            return i;
    return std::nullopt;
}

// The views ask for an index of every row when they lay out: answered without the virtual
// calls of the general check.
QModelIndex InventoryTable::index(int row, int column, const QModelIndex& parent) const {
    if (parent.isValid() || row < 0 || row >= size() || column < 0 || column >= ColumnCount)
        return {};
    return createIndex(row, column);
}

int InventoryTable::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : size();
}

int InventoryTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant InventoryTable::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= size())
        return {};
    const InventoryRow& r = row(index.row());
    switch (index.column()) {
    case Name:
        return r.name;
    case Price:
        return r.price;
    case Quantity:
        return r.quantity;
    case Barcode:
        return r.barcode;
    default:
        return {};
    }
}

} // namespace tillwick
