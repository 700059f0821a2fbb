// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SalesDay.h"

#include "SalesCsv.h"
#include "checkout/CashRounding.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <unordered_set>

namespace tillwick::sales {

namespace {

// A damaged line is shown with at most this many QChars of its text.
constexpr qsizetype ShownText = 120;
// A day's record larger than this is not read: a year of a busy register's days is far less.
constexpr off_t MaxRecord = off_t(1) << 30;

// Decodes at most four bytes per shown QChar, since a UTF-8 character takes at most four bytes, so
// the cut still leaves 120 QChars whenever the line has them; longer text is cut to 120 and ends
// in an ellipsis.
QString shownText(QByteArrayView line) {
    QString text = QString::fromUtf8(line.first(std::min(line.size(), ShownText * 4)));
    if (text.size() > ShownText)
        text = text.first(ShownText) + QStringLiteral("…");
    return text;
}

} // namespace

// Reads the whole file under a shared lock, then hands the bytes to parseSalesDay. A missing file
// gives an empty day with no error. Any other failure to open, lock, stat, read or a record over 1
// GiB gives a day whose only content is the error text.
SalesDay readSalesDay(const QString& path, files::FileSystem& fileSystem) {
    SalesDay day;
    // Sets the error on the day being built and returns a copy of it, so each failure path ends in
    // one call.
    auto fail = [&](int error) {
        day.error = qt_error_string(error);
        return day;
    };
    const int fd = fileSystem.openFile(QFile::encodeName(path).constData(), O_RDONLY);
    // A day with no file yet is an empty day, not an error.
    if (fd < 0)
        return errno == ENOENT ? SalesDay() : fail(errno);
    // A writer takes the lock for each line it writes: under it, the file holds whole lines.
    int error = 0;
    // A lock wait cut short by a signal is retried; any other failure is kept and the descriptor
    // is still closed below.
    while (fileSystem.lockFile(fd, LOCK_SH) < 0)
        if (errno != EINTR) {
            error = errno;
            break;
        }
    struct stat status {};
    if (!error && fileSystem.statFile(fd, &status) < 0)
        error = errno;
    // MaxRecord is 2^30 bytes; a larger file is reported as too big and none of it is read.
    if (!error && status.st_size > MaxRecord)
        error = EFBIG;
    QByteArray bytes;
    if (!error) {
        // The buffer is sized from stat. The read may still return fewer bytes, and the buffer is
        // then cut to what was actually read.
        bytes.resize(qsizetype(status.st_size));
        const ssize_t got =
            files::readUntilFullOrEnd(fileSystem, fd, bytes.data(), size_t(bytes.size()));
        if (got < 0)
            error = errno;
        else
            bytes.truncate(qsizetype(got));
    }
    // Closing the descriptor drops the shared lock, so the parse below runs without holding it.
    fileSystem.closeFile(fd); // and with it the lock
    if (error)
        return fail(error);
    return parseSalesDay(bytes);
}

// Splits the bytes into lines and gathers each sale's steps under its number until a closing line
// turns them into a RecordedSale. Drawer lines and the currency go straight into the day, while
// voids wait until every sale is read. Sales still open at the end become Open sales, or damaged
// lines when they hold only earlier-form lines. Every line that cannot stand is listed in damaged
// with its line number, a reason and its shown text.
SalesDay parseSalesDay(const QByteArray& bytes) {
    SalesDay day;

    // A sale whose closing line is not read yet.
    struct Pending {
        // Kept so that abandon can list each line of a sale that never closes; the views point
        // into bytes and live only during this parse.
        std::vector<std::pair<qsizetype, QByteArrayView>> lines; // line number, text
        // Cleared by the first 12-column line of the sale.
        bool earlierFormOnly = true;
        EndedSale contents;
        std::optional<Money> tender; // set by a tender or coupon step; else the total
        RecordTime lastStep;         // made a QDateTime once the sale is read whole
    };
    // Ordered by sale number, so the final pass turns the sales still open into results in number
    // order.
    std::map<qint64, Pending> open;
    // The voids, applied once every sale is read.
    struct Void {
        qsizetype lineNumber;
        QByteArrayView text;
        RecordLine line;
        RecordTime time;
    };
    std::vector<Void> voids;
    // Tracks the one sale written in the earlier form that has lines but no closing line yet.
    qint64 earlierOpen = 0; // the open sale of the earlier form, at most one; 0 for none
    // Numbers of sales already closed; any later line with one of these numbers is damaged.
    std::unordered_set<qint64> ended;
    // The number must be in open, since the found entry is used without a check. Each kept line of
    // the sale becomes a damaged line, and the sale is dropped.
    auto abandon = [&](qint64 number) {
        const auto at = open.find(number);
        for (const auto& [line, text] : at->second.lines)
            day.damaged.push_back(
                {line,
                 QCoreApplication::translate("tillwick::sales::SalesDay",
                                             "part of sale %1, which has no closing \"sale\" line")
                     .arg(number),
                 shownText(text)});
        open.erase(at);
    };
    // Moves the contents out of the pending entry, so the entry must be erased or left unused
    // afterwards. The tender falls back to the total when no tender or coupon step set one.
    auto asRecorded = [](qint64 number, Pending& pending, SaleState state) {
        RecordedSale sale;
        sale.number = number;
        sale.time = pending.lastStep.dateTime();
        sale.sale = std::move(pending.contents);
        sale.state = state;
        sale.sale.tender = pending.tender.value_or(sale.sale.total);
        return sale;
    };

    qsizetype start = 0;
    qsizetype lineNumber = 0;
    // The last line is read even without a final LF. lineNumber counts blank lines too, so damaged
    // line numbers match the file.
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0)
            end = bytes.size();
        QByteArrayView line(bytes.constData() + start, end - start);
        start = next;
        ++lineNumber;
        if (line.endsWith('\r'))
            line.chop(1);
        // The header is skipped only as the first line; blank lines are skipped anywhere.
        if (line.isEmpty() || (lineNumber == 1 && (line == QByteArrayView(HeaderLine) ||
                                                   line == QByteArrayView(OldHeaderLine))))
            continue;

        RecordLine read;
        RecordTime time; // the line's time: most lines' times are not kept
        QString why;
        // Passing time keeps the line's time in parts, so a QDateTime is made only for the times
        // that are kept.
        if (!readLine(line, read, why, &time)) {
            day.damaged.push_back({lineNumber, why, shownText(line)});
            continue;
        }
        if (read.kind == RecordLine::Kind::Currency) {
            // A day has one currency, named before its first amount.
            if (day.currency || day.sales.size() + open.size() + day.drawer.size() > 0 || day.close)
                day.damaged.push_back(
                    {lineNumber,
                     QCoreApplication::translate("tillwick::sales::SalesDay",
                                                 "a currency named after the day began"),
                     shownText(line)});
            else
                day.currency = read.name;
            continue;
        }
        // Voids are kept aside even after a close. Once the day is closed, any other drawer line
        // is damaged, which keeps the first close standing.
        if (read.ofTheDrawer()) {
            if (read.kind == RecordLine::Kind::Void) {
                voids.push_back({lineNumber, line, std::move(read), time});
            } else if (day.close) {
                day.damaged.push_back(
                    {lineNumber,
                     read.kind == RecordLine::Kind::Close
                         ? QCoreApplication::translate("tillwick::sales::SalesDay",
                                                       "a second close of the day")
                         : QCoreApplication::translate("tillwick::sales::SalesDay",
                                                       "written after the day was closed"),
                     shownText(line)});
            } else if (read.kind == RecordLine::Kind::Close) {
                // The close line's price column is the cash expected and its total column the cash
                // counted.
                day.close = DayClose{time.dateTime(), read.price, *read.total, read.note};
            } else {
                const auto kind = read.kind == RecordLine::Kind::Float ? DrawerEntry::Kind::Float
                                  : read.kind == RecordLine::Kind::PayIn
                                      ? DrawerEntry::Kind::PayIn
                                      : DrawerEntry::Kind::PayOut;
                day.drawer.push_back({kind, *read.total, read.note, time.dateTime()});
            }
            continue;
        }
        // A sale ends once: a line of it after its end belongs to no sale.
        if (ended.contains(read.sale)) {
            day.damaged.push_back(
                {lineNumber,
                 read.closes() ? QCoreApplication::translate("tillwick::sales::SalesDay",
                                                             "a second end of sale %1")
                                     .arg(read.sale)
                               : QCoreApplication::translate("tillwick::sales::SalesDay",
                                                             "a step of sale %1 after its end")
                                     .arg(read.sale),
                 shownText(line)});
            continue;
        }
        // The earlier form wrote a sale whole: a line of another sale means it was cut short.
        if (read.earlierForm && earlierOpen != 0 && earlierOpen != read.sale) {
            // In the earlier form a sale was written whole, so an earlier-form line of another
            // number means the open one was cut short. For example, two item lines of sale 3
            // followed by an item of sale 4 make both lines of sale 3 damaged. Sale 3 is abandoned
            // only when it holds no 12-column line.
            const auto other = open.find(earlierOpen);
            if (other != open.end() && other->second.earlierFormOnly)
                abandon(earlierOpen);
            earlierOpen = 0;
        }
        // Creates the pending entry on the first line of a sale number.
        Pending& pending = open[read.sale];
        if (!read.earlierForm)
            pending.earlierFormOnly = false;
        else if (pending.earlierFormOnly)
            earlierOpen = read.sale;
        EndedSale& sale = pending.contents;
        // Tax and total are taken together, and only from a line that carries a total.
        auto takeFigures = [&] {
            if (read.total) {
                sale.taxPercent = *read.taxPercent;
                sale.total = *read.total;
            }
        };
        // A new total, or a new tender, leaves no coupon, amount paid or change standing.
        auto totalChanged = [&] {
            sale.coupons.clear();
            pending.tender.reset();
            sale.paid.reset();
            sale.change.reset();
        };
        switch (read.kind) {
        // Items of the earlier form leave coupons, tender, paid and change standing; a 12-column
        // item clears them.
        case RecordLine::Kind::Item:
            sale.items.push_back({read.name, read.price});
            takeFigures();
            if (!read.earlierForm)
                totalChanged();
            break;
        case RecordLine::Kind::Delete: {
            const EndedSale::Item item{read.name, read.price};
            // Searches from the end, so the last matching item is removed. With A 1.00, B 2.00, A
            // 1.00 rung up, deleting A 1.00 removes the third item. std::next(at).base() is the
            // forward iterator to that same element.
            const auto at = std::find(sale.items.rbegin(), sale.items.rend(), item);
            if (at == sale.items.rend()) {
                day.damaged.push_back(
                    {lineNumber,
                     QCoreApplication::translate("tillwick::sales::SalesDay",
                                                 "a deleted item that sale %1 did not ring up")
                         .arg(read.sale),
                     shownText(line)});
                // A delete with no match is damaged and not kept with the sale. An entry that
                // open[] created just for it is erased, so a stray delete leaves no open sale
                // behind.
                if (pending.lines.empty())
                    open.erase(read.sale);
                continue;
            }
            sale.items.erase(std::next(at).base());
            takeFigures();
            totalChanged();
            break;
        }
        case RecordLine::Kind::Tender:
            takeFigures();
            totalChanged();
            // The tender is set from the total just read, and earlier coupons have already been
            // cleared.
            pending.tender = sale.total;
            break;
        case RecordLine::Kind::Coupon: {
            sale.coupons.push_back(read.coupon);
            // Each coupon moves the tender from where it stands: total 10.00 and coupon -1.50 give
            // 8.50, and a further +0.20 gives 8.70. When the sum overflows, the tender is left as
            // it stood.
            const auto tender = pending.tender.value_or(sale.total).plus(read.coupon);
            pending.tender = tender.value_or(pending.tender.value_or(sale.total));
            sale.paid.reset();
            sale.change.reset();
            break;
        }
        case RecordLine::Kind::Paid:
            sale.paid = read.paid;
            sale.change = read.change;
            break;
        // Closing kinds are handled below this switch; drawer kinds never reach it.
        case RecordLine::Kind::Sale:
        case RecordLine::Kind::Unfinished:
        case RecordLine::Kind::Interrupted:
        case RecordLine::Kind::Void:
        case RecordLine::Kind::Float:
        case RecordLine::Kind::PayIn:
        case RecordLine::Kind::PayOut:
        case RecordLine::Kind::Close:
        case RecordLine::Kind::Currency:
            break;
        }
        if (!read.closes()) {
            // Steps are kept for abandon, and the time of the last one becomes the sale's time.
            pending.lines.emplace_back(lineNumber, line);
            pending.lastStep = time;
            continue;
        }
        // The closing line's tax and total replace those of the steps.
        takeFigures();
        // A completed sale takes its tender, rounding, card part, paid and change from its own
        // line, whatever the steps left. Paid and change are empty when the line has none.
        if (read.kind == RecordLine::Kind::Sale) {
            pending.tender = read.tender;
            sale.rounding = read.coupon;
            sale.tender = *read.tender;
            readPaymentNote(read.note, sale);
            sale.paid = read.paid;
            sale.change = read.change;
            pending.lastStep = time;
        } else if (pending.lines.empty()) {
            pending.lastStep = time;
        }
        const SaleState state = read.kind == RecordLine::Kind::Sale ? SaleState::Completed
                                : read.kind == RecordLine::Kind::Unfinished
                                    ? SaleState::Unfinished
                                    : SaleState::Interrupted;
        // After this, the sale is marked ended, so any later line with its number is damaged.
        day.sales.push_back(asRecorded(read.sale, pending, state));
        open.erase(read.sale);
        ended.insert(read.sale);
    }
    // Whatever is still open: a sale in progress, or one cut short in the earlier form.
    for (auto at = open.begin(); at != open.end();) {
        // The next iterator is taken first, since abandon erases the current entry.
        const auto next = std::next(at);
        if (at->second.earlierFormOnly)
            abandon(at->first);
        else
            day.sales.push_back(asRecorded(at->first, at->second, SaleState::Open));
        at = next;
    }
    // Sorting by number lets the voids below find their sale with lower_bound. The ended set keeps
    // numbers unique.
    std::stable_sort(
        day.sales.begin(), day.sales.end(),
        [](const RecordedSale& a, const RecordedSale& b) { return a.number < b.number; });
    // A void stands for a completed sale, once.
    for (const Void& v : voids) {
        // A void applies only to a completed sale in the record, once; a second void of the same
        // sale finds it Voided and is damaged.
        const auto at = std::lower_bound(
            day.sales.begin(), day.sales.end(), v.line.sale,
            [](const RecordedSale& sale, qint64 number) { return sale.number < number; });
        QString why;
        if (at == day.sales.end() || at->number != v.line.sale)
            why = QCoreApplication::translate("tillwick::sales::SalesDay",
                                              "a void of sale %1, which is not in the record")
                      .arg(v.line.sale);
        else if (at->state == SaleState::Voided)
            why = QCoreApplication::translate("tillwick::sales::SalesDay",
                                              "sale %1 was voided already")
                      .arg(v.line.sale);
        else if (at->state != SaleState::Completed)
            why = QCoreApplication::translate("tillwick::sales::SalesDay",
                                              "a void of sale %1, which was not completed")
                      .arg(v.line.sale);
        if (!why.isEmpty()) {
            day.damaged.push_back({v.lineNumber, why, shownText(v.text)});
            continue;
        }
        at->state = SaleState::Voided;
        at->voidedAt = v.time.dateTime();
        at->voidReason = v.line.note;
    }
    // Damaged lines are added out of file order (abandoned sales and voids come last), so they are
    // put back in line order.
    std::sort(day.damaged.begin(), day.damaged.end(),
              [](const DamagedLine& a, const DamagedLine& b) { return a.line < b.line; });
    return day;
}

namespace {

// The cash a sale was due: its tender less the card's part, with the cash rounding, to the cent.
Money cashDue(const EndedSale& sale) {
    // When tender less card cannot be formed, the whole tender is used; likewise the rounding is
    // left out when adding it fails. For example, tender 12.37 with 5.00 by card and rounding
    // -0.02 gives 7.35 before the final rounding.
    const Money cash = sale.tender.minus(sale.card).value_or(sale.tender);
    return cash.plus(sale.rounding).value_or(cash).roundedToCents(CashRounding);
}

} // namespace

// Gives a value only for a sale with both paid and change recorded, and only when the paid amount,
// rounded the same way, is below the cash due. For example, 7.35 due and 7.00 paid give 0.35.
std::optional<Money> paidShortBy(const EndedSale& sale) {
    if (!sale.paid || !sale.change)
        return std::nullopt;
    const Money tender = cashDue(sale);
    const Money paid = sale.paid->roundedToCents(CashRounding);
    if (paid >= tender)
        return std::nullopt;
    return tender.minus(paid);
}

// A sale paid short put only the amount paid into the drawer, not the cash due.
Money cashTaken(const EndedSale& sale) {
    if (paidShortBy(sale))
        return sale.paid->roundedToCents(CashRounding);
    return cashDue(sale);
}

// Only completed sales add to the money totals; the other states are only counted, except voided
// sales, whose cash is added to voidedTender. A sum that would overflow is left as it was, and
// tooLarge is set.
DaySummary summarize(const std::vector<RecordedSale>& sales) {
    DaySummary summary;
    auto add = [&summary](Money& sum, Money amount) {
        const auto next = sum.plus(amount);
        if (next)
            sum = *next;
        else
            summary.tooLarge = true;
    };
    // Keyed by name alone, so equal names from any sale share one total even at different prices.
    QHash<QString, qsizetype> itemAt;
    for (const RecordedSale& recorded : sales) {
        switch (recorded.state) {
        case SaleState::Completed:
            break;
        case SaleState::Unfinished:
            ++summary.unfinished;
            continue;
        case SaleState::Interrupted:
            ++summary.interrupted;
            continue;
        case SaleState::Open:
            ++summary.open;
            continue;
        case SaleState::Voided:
            ++summary.voided;
            add(summary.voidedTender, cashTaken(recorded.sale));
            continue;
        }
        const EndedSale& sale = recorded.sale;
        ++summary.sales;
        add(summary.gross, sale.total);
        const Money cash = cashTaken(sale);
        add(summary.cash, cash);
        add(summary.rounding, sale.rounding);
        add(summary.card, sale.card);
        if (const auto shortBy = paidShortBy(sale)) {
            ++summary.paidShort;
            add(summary.shortBy, *shortBy);
        }
        Money prices;
        for (const EndedSale::Item& item : sale.items) {
            add(prices, item.price);
            auto at = itemAt.find(item.name);
            if (at == itemAt.end()) {
                at = itemAt.insert(item.name, qsizetype(summary.items.size()));
                summary.items.push_back({item.name, 0, Money()});
            }
            DaySummary::ItemTotal& total = summary.items[std::size_t(*at)];
            ++total.units;
            add(total.money, item.price);
        }
        // The sale's total includes tax and is taken before coupons, so tax is the total less the
        // item prices.
        const auto tax = sale.total.minus(prices);
        if (tax)
            add(summary.tax, *tax);
        else
            summary.tooLarge = true;
        for (Money coupon : sale.coupons) {
            // Negative coupons are summed as positive amounts taken off.
            if (coupon >= Money())
                add(summary.couponsAdded, coupon);
            else
                add(summary.couponsTakenOff, Money().minus(coupon).value_or(Money()));
        }
        const int hour = recorded.time.time().hour();
        // An invalid time gives hour -1, so a sale without a valid time is left out of the hourly
        // counts.
        if (hour >= 0 && hour < 24) {
            ++summary.salesPerHour[std::size_t(hour)];
            add(summary.moneyPerHour[std::size_t(hour)], cash);
        }
    }
    if (summary.sales > 0) {
        // To the nearest cent, halves away from zero.
        const qint64 raw = summary.gross.raw(), cent = Money::Scale / 100;
        const qint64 per = summary.sales * cent;
        const qint64 cents = raw >= 0 ? (raw + per / 2) / per : -((-raw + per / 2) / per);
        summary.averageSale = Money::fromRaw(cents * cent);
    }
    // Sales alone: the SalesDay overload replaces expected with the drawer's full reckoning.
    summary.expected = summary.cash;
    summary.taken = summary.cash.plus(summary.card).value_or(summary.cash);
    sortLargestFirst(summary.items);
    return summary;
}

// Most money first, and more units first on equal money; the stable sort keeps items that tie on
// both in the order they were first sold.
void sortLargestFirst(std::vector<DaySummary::ItemTotal>& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const DaySummary::ItemTotal& a, const DaySummary::ItemTotal& b) {
                         if (a.money != b.money)
                             return a.money > b.money;
                         return a.units > b.units;
                     });
}

// Adds the drawer to the sales summary. The last float line stands. Expected is float + cash +
// paid in - paid out: 100.00 + 250.40 + 20.00 - 15.00 = 355.40. A counted 355.00 then gives
// overShort -0.40.
DaySummary summarize(const SalesDay& day) {
    DaySummary summary = summarize(day.sales);
    auto add = [&summary](Money& sum, Money amount) {
        if (const auto next = sum.plus(amount))
            sum = *next;
        else
            summary.tooLarge = true;
    };
    for (const DrawerEntry& entry : day.drawer) {
        switch (entry.kind) {
        case DrawerEntry::Kind::Float:
            summary.openingFloat = entry.amount;
            break;
        case DrawerEntry::Kind::PayIn:
            add(summary.paidIn, entry.amount);
            break;
        case DrawerEntry::Kind::PayOut:
            add(summary.paidOut, entry.amount);
            break;
        }
    }
    summary.expected = Money();
    add(summary.expected, summary.openingFloat);
    add(summary.expected, summary.cash);
    add(summary.expected, summary.paidIn);
    // When the subtraction fails, expected keeps its value before the payouts.
    if (const auto less = summary.expected.minus(summary.paidOut))
        summary.expected = *less;
    else
        summary.tooLarge = true;
    if (day.close) {
        summary.counted = day.close->counted;
        const auto difference = day.close->counted.minus(summary.expected);
        // Left at zero when the difference cannot be formed; tooLarge tells that case apart from
        // an exact count.
        summary.overShort = difference.value_or(Money());
        if (!difference)
            summary.tooLarge = true;
    }
    return summary;
}

} // namespace tillwick::sales
