// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DaySales.h"

#include <algorithm>

namespace tillwick::sales {

// Pads the display to two digits after the point. "$ 4.3" has its point at index 3 and a size of
// 5, so one "0" is added; a text with no point gets ".00". Three or more digits are left as they
// are.
QString dollarsText(Money amount) {
    QString text = amount.display();
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        text += QStringLiteral(".00");
    else if (text.size() - point == 2)
        text += QLatin1Char('0');
    return text;
}

QString amountText(Money amount, const MoneyFormat& format) {
    // The original form always goes through dollarsText, whatever the format's own display would
    // give.
    return format.originalForm() ? dollarsText(amount) : format.display(amount);
}

void DaySales::setFormat(const MoneyFormat& format) {
    // Only the currency code, the locale and the form are compared. An equal format keeps the
    // selection, as setSales does; any difference redraws every amount column.
    if (format.currency().code() == format_.currency().code() &&
        format.locale() == format_.locale() && format.originalForm() == format_.originalForm())
        return;
    beginResetModel();
    format_ = format;
    endResetModel();
}

void DaySales::setSales(std::vector<RecordedSale> sales) {
    // Sorted by number, highest first, so the newest sale heads the list. The stable sort keeps
    // sales with equal numbers in the order they were read.
    std::stable_sort(sales.begin(), sales.end(), [](const RecordedSale& a, const RecordedSale& b) {
        return a.number > b.number;
    });
    // The same rows as shown (a refresh with nothing new, as each time the window comes to the
    // front): no reset, so the list's selection, its focus and what a screen reader holds of it
    // stay as they are.
    const auto same = [](const RecordedSale& a, const RecordedSale& b) {
        return a.number == b.number && a.state == b.state && a.time == b.time && a.sale == b.sale;
    };
    // The four-iterator form also compares lengths. A new sale, or a change of state, time or
    // contents, therefore resets the model.
    if (std::equal(sales.begin(), sales.end(), sales_.begin(), sales_.end(), same))
        return;
    // A reset drops the view's selection; DayWindow::refresh picks the row again by sale number.
    beginResetModel();
    sales_ = std::move(sales);
    endResetModel();
}

// A row of -1, which selectedRow gives when nothing is selected, yields nullptr, and every caller
// checks for it.
const RecordedSale* DaySales::sale(int row) const {
    if (row < 0 || row >= int(sales_.size()))
        return nullptr;
    return &sales_[std::size_t(row)];
}

int DaySales::rowOf(qint64 number) const {
    for (std::size_t row = 0; row < sales_.size(); ++row)
        if (sales_[row].number == number)
            return int(row);
    return -1;
}

int DaySales::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(sales_.size());
}

int DaySales::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString DaySales::stateText(SaleState state) {
    switch (state) {
    case SaleState::Completed:
        return tr("completed");
    case SaleState::Unfinished:
        return tr("unfinished");
    case SaleState::Interrupted:
        return tr("interrupted");
    case SaleState::Open:
        return tr("open");
    case SaleState::Voided:
        return tr("voided");
    }
    // A state outside the enum shows as empty text.
    return {};
}

QVariant DaySales::data(const QModelIndex& index, int role) const {
    const RecordedSale* recorded = sale(index.row());
    if (!recorded || index.column() < 0 || index.column() >= ColumnCount)
        return {};
    // Only State and Time are left-aligned; numbers and amounts line up on the right.
    if (role == Qt::TextAlignmentRole)
        return index.column() == State || index.column() == Time
                   ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                   : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    const EndedSale& s = recorded->sale;
    switch (Column(index.column())) {
    case Number:
        return QString::number(recorded->number);
    case Time:
        return recorded->time.isValid() ? recorded->time.toString(QStringLiteral("HH:mm"))
                                        : QString();
    case Items:
        return QString::number(s.items.size());
    case Tender:
        return amountText(s.tender, format_);
    case Paid:
        // The paid and change amounts are optional, and a sale without one shows an empty cell.
        return s.paid ? amountText(*s.paid, format_) : QString();
    case Change:
        return s.change ? amountText(*s.change, format_) : QString();
    case State:
        return stateText(recorded->state);
    case ColumnCount:
        break;
    }
    return {};
}

QVariant DaySales::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Listed in Column order. Only marked here, they are translated by tr on each call, so the
    // titles follow a change of language.
    static const char* const Titles[ColumnCount] = {
        QT_TR_NOOP("Sale"), QT_TR_NOOP("Time"),   QT_TR_NOOP("Items"), QT_TR_NOOP("Tender"),
        QT_TR_NOOP("Paid"), QT_TR_NOOP("Change"), QT_TR_NOOP("State")};
    if (section < 0 || section >= ColumnCount)
        return {};
    return tr(Titles[section]);
}

} // namespace tillwick::sales
