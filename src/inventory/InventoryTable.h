#pragma once

#include "InventoryRow.h"

#include <QAbstractTableModel>
#include <optional>
#include <vector>

namespace tillwick {

// The inventory rows in the order of adding or loading, as a table model with one column per
// field, so every column view shows the same rows without copying them.
class InventoryTable : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Name, Price, Quantity, Barcode, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    int size() const { return static_cast<int>(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    const InventoryRow& row(int index) const { return rows_.at(static_cast<size_t>(index)); }
    const std::vector<InventoryRow>& rows() const { return rows_; }

    void append(InventoryRow row);
    void append(std::vector<InventoryRow> rows);
    void replace(int index, InventoryRow row);
    void setQuantity(int index, const QString& quantity);
    void remove(int index);
    void clear();
    // Puts `rows` in place of every row, as one change of the model; returns the rows replaced.
    std::vector<InventoryRow> replaceAll(std::vector<InventoryRow> rows);

    // The first row whose barcode text equals `code` exactly, skipping `except`.
    std::optional<int> findBarcode(QStringView code,
                                   std::optional<int> except = std::nullopt) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<InventoryRow> rows_;
};

} // namespace tillwick
