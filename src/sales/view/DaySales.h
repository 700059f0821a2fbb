// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "money/MoneyFormat.h"
#include "sales/SalesDay.h"

#include <QAbstractTableModel>
#include <vector>

namespace tillwick::sales {

// An amount in dollars and cents, as the day's books show it: "$ 50.00", "$ 4.31"; a fraction
// of a cent shows whole.
QString dollarsText(Money amount);
// An amount as the day's books show it in `format`: dollarsText() in the original form, else
// the locale's form of the currency ("50,00 €").
QString amountText(Money amount, const MoneyFormat& format);

// The day's sales as the day window lists them, newest first: number, time, items, tender,
// paid, change and state, one sale a row.
class DaySales : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Number, Time, Items, Tender, Paid, Change, State, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setSales(std::vector<RecordedSale> sales);
    // How the amounts show: the currency of the day listed.
    void setFormat(const MoneyFormat& format);
    const RecordedSale* sale(int row) const;
    // The row of the sale `number`, or -1.
    int rowOf(qint64 number) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    static QString stateText(SaleState state);

private:
    std::vector<RecordedSale> sales_; // newest first
    MoneyFormat format_;
};

} // namespace tillwick::sales
