// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractTableModel>
#include <tuple>
#include <vector>

namespace tillwick {

// Rows of a fixed number of texts (`Row::texts`, a std::array of QString) in order, as a flat
// table model with a column per text. A page's list columns are views on one model's columns,
// so they show the same rows, without copies, and share one selection.
template <typename Row> class RowTableModel : public QAbstractTableModel {
public:
    static constexpr int ColumnCount = static_cast<int>(std::tuple_size_v<decltype(Row::texts)>);

    using QAbstractTableModel::QAbstractTableModel;

    int size() const { return static_cast<int>(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    const Row& row(int index) const { return rows_.at(static_cast<size_t>(index)); }
    const std::vector<Row>& rows() const { return rows_; }

    void append(Row row) {
        const int at = size();
        beginInsertRows({}, at, at);
        rows_.push_back(std::move(row));
        endInsertRows();
    }

    void replace(int index, Row row) {
        rows_.at(static_cast<size_t>(index)) = std::move(row);
        textsChanged(index, 0, ColumnCount - 1);
    }

    void remove(int index) {
        Q_ASSERT(index >= 0 && index < size());
        beginRemoveRows({}, index, index);
        rows_.erase(rows_.begin() + index);
        endRemoveRows();
    }

    void clear() {
        if (rows_.empty())
            return;
        beginResetModel();
        rows_.clear();
        endResetModel();
    }

    // The views ask for an index of every row when they lay out: answered without the virtual
    // calls of the general check.
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override {
        if (parent.isValid() || row < 0 || row >= size() || column < 0 || column >= ColumnCount)
            return {};
        return createIndex(row, column);
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : size();
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : ColumnCount;
    }
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= size() ||
            index.column() >= ColumnCount)
            return {};
        return rows_[static_cast<size_t>(index.row())].texts[static_cast<size_t>(index.column())];
    }

protected:
    // Tells the views that the texts of row `index` in columns `first` to `last` changed.
    void textsChanged(int index, int first, int last) {
        emit dataChanged(this->index(index, first), this->index(index, last));
    }

    std::vector<Row> rows_;
};

} // namespace tillwick
