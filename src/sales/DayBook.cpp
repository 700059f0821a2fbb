// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DayBook.h"

#include "DayReport.h"

#include <QCoreApplication>

namespace tillwick::sales {

namespace {

// The largest count of one denomination taken: far more than any drawer holds, and small enough
// that no sum of them leaves Money's range.
constexpr qint64 MostPieces = 1'000'000'000;

// Cents as a count writes a piece: 2000 gives "20", 25 gives "0.25", 5 gives "0.05".
QString denominationText(qint64 cents) {
    return cents >= 100 ? QString::number(cents / 100)
                        : QStringLiteral("0.%1").arg(cents, 2, 10, QLatin1Char('0'));
}

} // namespace

// A typed total wins over the pieces; otherwise each count times its piece's value is added: 3
// twenties (raw 200000 each, as ofUsPieces makes them from 2000 cents) and 4 quarters (raw 2500)
// give raw 610000, 61.00. Nothing for a count below zero or above MostPieces, a value outside its
// range, or a sum leaving Money's range.
std::optional<Money> DrawerCount::sum() const {
    if (typedTotal)
        return typedTotal;
    Money sum;
    for (const PieceCount& counted : pieces) {
        if (counted.count < 0 || counted.count > MostPieces)
            return std::nullopt;
        // A piece is at most a few thousand units: the product stays far inside 64 bits.
        const auto value = counted.piece.value.raw();
        if (value < 0 || value > Money::Scale * 1'000'000)
            return std::nullopt;
        const auto next = sum.plus(Money::fromRaw(counted.count * value));
        if (!next)
            return std::nullopt;
        sum = *next;
    }
    return sum;
}

// Zero for an unreadable count as well as an empty one; only sum() tells them apart.
Money DrawerCount::total() const {
    return sum().value_or(Money());
}

// Empty for an unreadable count, "typed" for a typed total, else the counted pieces such as "20x3
// 0.25x4", leaving out counts of zero; closeDay keeps this as the close's note.
QString DrawerCount::text() const {
    if (!sum())
        return {};
    if (typedTotal)
        return QStringLiteral("typed");
    QStringList parts;
    for (const PieceCount& counted : pieces)
        if (counted.count > 0)
            parts.append(QStringLiteral("%1x%2").arg(counted.piece.text).arg(counted.count));
    return parts.join(u' ');
}

// counts[i] goes with DenominationCents[i]; a cent is raw 100, and a piece of 100 cents or more is
// a note.
DrawerCount DrawerCount::ofUsPieces(const std::array<qint64, 10>& counts) {
    DrawerCount count;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        Denomination piece;
        piece.value = Money::fromRaw(DenominationCents[i] * 100);
        piece.kind = DenominationCents[i] >= 100 ? PieceKind::Note : PieceKind::Coin;
        piece.text = denominationText(DenominationCents[i]);
        count.pieces.push_back({piece, counts[i]});
    }
    return count;
}

DayBook::DayBook(SalesLog& log)
    : log_(log) {}

// A day being written comes first, then the newest day on file (open unless it is closed), then
// the name the next day would get for today's date, which does not exist yet.
DayBook::Current DayBook::current() const {
    const DayFiles& days = log_.days();
    if (const auto writing = log_.writingDay())
        return {*writing, true, true};
    if (const auto newest = days.newest())
        return {*newest, true, !days.isClosed(*newest)};
    return {days.nextDay(log_.now().date()), false, true};
}

SalesDay DayBook::day() const {
    return day(current());
}

// A day not written yet reads as an empty SalesDay without touching any file.
SalesDay DayBook::day(const Current& shown) const {
    return shown.exists ? readSalesDay(log_.days().recordPath(shown.name)) : SalesDay();
}

DaySummary DayBook::summary() const {
    return summarize(day());
}

// Keeps the message for lastError and returns false, so each check can end with `return
// refuse(...)`.
bool DayBook::refuse(const QString& why) {
    lastError_ = why;
    return false;
}

bool DayBook::reasonOk(const QString& reason) {
    if (reason.trimmed().isEmpty())
        return refuse(
            QCoreApplication::translate("tillwick::sales::DayBook", "Please give a reason."));
    // The length is checked before trimming, while the note keeps the trimmed reason.
    if (reason.size() > MaxReason)
        return refuse(QCoreApplication::translate("tillwick::sales::DayBook",
                                                  "The reason is too long: at most %1 characters.")
                          .arg(MaxReason));
    return true;
}

// The sale is not changed: a Void line holding its tender negated (12.50 becomes -12.50) is added,
// and only a completed sale of the open day can get one.
bool DayBook::voidSale(qint64 number, const QString& reason) {
    lastError_.clear();
    if (!reasonOk(reason))
        return false;
    const auto open = log_.days().openDay();
    if (!open)
        return refuse(QCoreApplication::translate(
            "tillwick::sales::DayBook", "The day is closed: its sales cannot be voided any more."));
    const SalesDay today = readSalesDay(log_.days().recordPath(*open));
    if (!today.error.isEmpty())
        return refuse(QCoreApplication::translate("tillwick::sales::DayBook",
                                                  "The sales record could not be read: %1")
                          .arg(today.error));
    const auto sale = std::find_if(today.sales.begin(), today.sales.end(),
                                   [&](const RecordedSale& s) { return s.number == number; });
    if (sale == today.sales.end())
        return refuse(
            QCoreApplication::translate("tillwick::sales::DayBook", "There is no sale %1 this day.")
                .arg(number));
    if (sale->state == SaleState::Voided)
        return refuse(
            QCoreApplication::translate("tillwick::sales::DayBook", "Sale %1 is voided already.")
                .arg(number));
    if (sale->state != SaleState::Completed)
        return refuse(
            QCoreApplication::translate("tillwick::sales::DayBook",
                                        "Sale %1 was not completed: it is not in the takings.")
                .arg(number));
    RecordLine line;
    line.kind = RecordLine::Kind::Void;
    line.sale = number;
    const auto minus = Money().minus(sale->sale.tender);
    if (!minus)
        return refuse(QCoreApplication::translate("tillwick::sales::DayBook",
                                                  "The tender of sale %1 is out of range.")
                          .arg(number));
    line.tender = *minus;
    line.note = reason.trimmed();
    if (!log_.writeDrawerLine(line))
        return refuse(log_.lastError());
    return true;
}

// Zero is a float that can be set; only less than zero is refused.
bool DayBook::setOpeningFloat(Money amount) {
    lastError_.clear();
    if (amount < Money())
        return refuse(QCoreApplication::translate("tillwick::sales::DayBook",
                                                  "The float cannot be less than zero."));
    RecordLine line;
    line.kind = RecordLine::Kind::Float;
    line.total = amount;
    if (!log_.writeDrawerLine(line))
        return refuse(log_.lastError());
    return true;
}

bool DayBook::payIn(Money amount, const QString& reason) {
    return moveCash(true, amount, reason);
}

bool DayBook::payOut(Money amount, const QString& reason) {
    return moveCash(false, amount, reason);
}

// The direction goes in the line's kind, not its sign: a pay in and a pay out both carry a
// positive total.
bool DayBook::moveCash(bool in, Money amount, const QString& reason) {
    lastError_.clear();
    if (amount <= Money())
        return refuse(QCoreApplication::translate("tillwick::sales::DayBook",
                                                  "The amount must be more than zero."));
    if (!reasonOk(reason))
        return false;
    RecordLine line;
    line.kind = in ? RecordLine::Kind::PayIn : RecordLine::Kind::PayOut;
    line.total = amount;
    line.note = reason.trimmed();
    if (!log_.writeDrawerLine(line))
        return refuse(log_.lastError());
    return true;
}

bool DayBook::closeDay(const DrawerCount& count) {
    lastError_.clear();
    // Cleared first, so a refused close leaves no page path or page error from an earlier one.
    closedPage_.clear();
    pageError_.clear();
    const auto counted = count.sum();
    if (!counted || *counted < Money())
        return refuse(QCoreApplication::translate(
            "tillwick::sales::DayBook",
            "The count of the drawer cannot be read: each count must be "
            "zero or more, and the total zero or more."));
    if (log_.openSale() != 0)
        return refuse(QCoreApplication::translate(
            "tillwick::sales::DayBook",
            "A sale is being rung up: end it with New before closing the "
            "day."));
    // A sale's end that could not be written goes first; the day does not close without it.
    log_.flush();
    // Still pending after the flush means the end could not be written; its error is the log's
    // last one.
    if (log_.pendingEnd() != 0)
        return refuse(
            QCoreApplication::translate("tillwick::sales::DayBook",
                                        "The day cannot be closed until the end of sale %1 is "
                                        "written to the sales record: %2")
                .arg(log_.pendingEnd())
                .arg(log_.lastError()));
    const DayFiles& days = log_.days();
    const auto open = days.openDay();
    // No open day while a day exists means the newest is closed; with no day at all the empty
    // record below is refused as nothing to close, so `open` is set wherever it is dereferenced
    // after.
    if (!open && days.newest())
        return refuse(
            QCoreApplication::translate("tillwick::sales::DayBook", "This day is closed already."));
    const SalesDay today = open ? readSalesDay(days.recordPath(*open)) : SalesDay();
    if (!today.error.isEmpty())
        return refuse(QCoreApplication::translate("tillwick::sales::DayBook",
                                                  "The sales record could not be read: %1")
                          .arg(today.error));
    if (today.sales.empty() && today.drawer.empty())
        return refuse(QCoreApplication::translate(
            "tillwick::sales::DayBook",
            "There is nothing to close: no sale, float or pay in or out "
            "this day."));
    // The Close line keeps what the drawer should hold in its price and what was counted in its
    // total, side by side.
    const DaySummary figures = summarize(today);
    RecordLine line;
    line.kind = RecordLine::Kind::Close;
    line.price = figures.expected;
    line.total = *counted;
    line.note = count.text();
    if (!log_.writeDrawerLine(line))
        return refuse(log_.lastError());
    // The day's page is written after the Close line; its failure is kept in pageError_ but the
    // close still counts and returns true.
    const WrittenReport page = writeDayPage(days, *open);
    closedPage_ = page.path;
    pageError_ = page.error;
    return true;
}

} // namespace tillwick::sales
