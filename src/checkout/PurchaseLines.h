#pragma once

#include "PurchaseLine.h"

#include <QAbstractTableModel>
#include <vector>

namespace tillwick {

// The lines of the current purchase in the order of entry, as a table model with a name and a
// price column, so the two purchase columns show the same lines and share one selection.
class PurchaseLines : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Name, Price, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    int size() const { return static_cast<int>(lines_.size()); }
    bool isEmpty() const { return lines_.empty(); }
    const PurchaseLine& line(int index) const { return lines_.at(static_cast<size_t>(index)); }
    const std::vector<PurchaseLine>& lines() const { return lines_; }

    void append(PurchaseLine line);
    void remove(int index);
    void clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<PurchaseLine> lines_;
};

} // namespace tillwick
