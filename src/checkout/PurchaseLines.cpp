/*
 * Keeps the purchase lines in a vector and keeps any attached view in step with it: each change to
 * the vector is wrapped in the matching begin and end notice of Qt's item model, and the read
 * methods show the lines as a flat table of rows with a name and a price column.
 */
#include "PurchaseLines.h"

namespace tillwick {

void PurchaseLines::append(PurchaseLine line) {
    const int at = size();
    beginInsertRows({}, at, at);
    lines_.push_back(std::move(line));
    endInsertRows();
}

void PurchaseLines::remove(int index) {
    Q_ASSERT(index >= 0 && index < size());
    beginRemoveRows({}, index, index);
    lines_.erase(lines_.begin() + index);
    endRemoveRows();
}

void PurchaseLines::clear() {
    // An empty list sends no reset, so views are not reset for nothing.
    if (lines_.empty())
        return;
    beginResetModel();
    lines_.clear();
    endResetModel();
}

int PurchaseLines::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : size();
}

int PurchaseLines::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PurchaseLines::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= size())
        return {};
    const PurchaseLine& l = line(index.row());
    switch (index.column()) {
    case Name:
        return l.name;
    case Price:
        return l.price;
    default:
        return {};
    }
}

} // namespace tillwick
