// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpanReport.h"

#include "DayReport.h"
#include "SalesCsv.h"
#include "files/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <thread>

namespace tillwick::sales {

// The texts of the span's page, in the language the register speaks.
class SpanReport {
    // Gives the class a static tr(), so every text of the page is translated in this one context;
    // the class holds nothing else.
    Q_DECLARE_TR_FUNCTIONS(tillwick::sales::SpanReport)
};

namespace {

// Always the year-month-day form, whatever the locale, so titles and file names read the same in
// every language and sort by date.
QString dateText(QDate date) {
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// Zero reads "even", a positive value "… over", and a negative one is negated before it is shown:
// -2.50 becomes Money().minus(-2.50) = 2.50, shown as "2.50 short".
QString overShortText(Money value) {
    if (value == Money())
        return SpanReport::tr("even");
    if (value > Money())
        return SpanReport::tr("%1 over").arg(pageAmount(value));
    return SpanReport::tr("%1 short").arg(pageAmount(Money().minus(value).value_or(Money())));
}

// Reads and sums the days' files, several at once when there are many: each file is read whole
// in one go and parsed on the thread that read it.
void readDays(const QString& folder, std::vector<SpanSummary::Day>& days,
              files::FileSystem& fileSystem) {
    // Fills only the Day it is given, so threads running it on different days never share an
    // element. The figures are summed only when the file was read without error, so an unreadable
    // day keeps empty figures. Its damaged-line count and currency are still taken.
    auto readOne = [&](SpanSummary::Day& day) {
        const SalesDay record = readSalesDay(QDir(folder).filePath(day.fileName), fileSystem);
        day.error = record.error;
        day.damaged = qint64(record.damaged.size());
        if (record.currency)
            day.currency = *record.currency;
        if (record.error.isEmpty())
            day.figures = summarize(record);
    };
    // A test's file system may count or fail its calls: it gets them one at a time.
    const unsigned threads =
        &fileSystem != &files::FileSystem::local() || days.size() < 8
            ? 1
            : std::min<unsigned>(std::max(1u, std::thread::hardware_concurrency()), 8u);
    // A file system other than the local one, or fewer than 8 days, gets one thread. Otherwise the
    // count is the hardware's, at least 1 (hardware_concurrency may report 0) and at most 8. For
    // example, 20 days on a 4-core machine give 4 threads: 3 helpers and this one.
    if (threads == 1) {
        for (SpanSummary::Day& day : days)
            readOne(day);
        return;
    }
    // Each worker claims the next index with an atomic increment, so each day is read exactly
    // once. A worker stops when its index passes the end; the increments that overshoot do no
    // harm.
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t at = next++; at < days.size(); at = next++)
            readOne(days[at]);
    };
    // threads-1 helpers are started and the calling thread works too. All are joined before
    // returning, so every Day is filled when the caller starts summing.
    std::vector<std::thread> helpers;
    helpers.reserve(threads - 1);
    for (unsigned i = 1; i < threads; ++i)
        helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers)
        helper.join();
}

// The page's only styling, inlined because the page's content policy allows inline style and
// nothing else. On print the header row repeats on each sheet, and a row is not split across
// sheets.
const QString Style = QStringLiteral(
    "body{font-family:Arial,Helvetica,sans-serif;margin:2em;max-width:50em}\n"
    "h1{color:#1e6e1e}table{border-collapse:collapse;margin-bottom:1.5em}\n"
    "th,td{padding:.25em .8em;border-bottom:1px solid #ddd;text-align:left}\n"
    "td.n,th.n{text-align:right;white-space:nowrap}\n"
    "tfoot td,tfoot th{font-weight:bold;border-top:2px solid #444}\n"
    ".short{color:#a00}.foot{color:#555;font-size:.9em}\n"
    "#items td:first-child{white-space:pre-wrap}\n"
    "@page{margin:12mm}\n"
    "@media print{body{margin:0;max-width:none;font-size:9pt;color:#000}"
    "h1{color:#000;font-size:14pt;margin:0 0 .4em}h2{font-size:11pt;margin:.8em 0 .3em;"
    "break-after:avoid}table{margin-bottom:.5em}p{margin:.3em 0}"
    "th,td{padding:.05em .5em;border-bottom-color:#aaa}thead{display:table-header-group}"
    // The total once, under the last day, not at the foot of every sheet.
    "tfoot{display:table-row-group}tr{break-inside:avoid;page-break-inside:avoid}"
    ".short{color:#000}.foot{font-size:8pt;color:#333}}\n");

// One row per day, in the span's order. The label is the short weekday name in the page's language
// plus the date. A second or later day on the same date adds its part, and with linkDays the label
// links to that day's own page.
QString dayRows(const SpanSummary& span) {
    // The texts of the rows, looked up once for all of them.
    const QString language = pageLanguage();
    // English takes weekday names from the C locale; any other language takes them from its own
    // QLocale.
    const bool english = language == u"en";
    const QLocale locale = english ? QLocale::c() : QLocale(language);
    const QString partText = SpanReport::tr(
        " (%1 day)", "%1: the day's number on its date; the English has an ordinal (2nd), the "
                     "other languages get the number (2) and write its ordinal mark themselves");
    const QString unreadable = SpanReport::tr("could not be read: %1");
    const QString notClosed = SpanReport::tr("not closed");
    const QString damagedText = SpanReport::tr("(%1 damaged)");
    QString html;
    for (const SpanSummary::Day& day : span.days) {
        QString label = locale.toString(day.date, QStringLiteral("ddd ")) + dateText(day.date);
        // The first day of a date has no mark. Part 2 reads " (2nd day)" in English and passes the
        // plain number 2 to other languages.
        if (day.part > 1)
            label += partText.arg(english ? ordinal(day.part) : QString::number(day.part));
        if (span.linkDays)
            label = QStringLiteral("<a href=\"%1\">%2</a>")
                        .arg(DayFiles::pageFileName({day.date, day.part}).toHtmlEscaped(), label);
        // An unreadable day gets one cell spanning the six figure columns. Only the error text is
        // escaped, because the label may already hold the link markup.
        if (!day.error.isEmpty()) {
            html += QStringLiteral("<tr><th scope=\"row\">%1</th><td colspan=\"6\">%2</td></tr>\n")
                        .arg(label, unreadable.arg(day.error).toHtmlEscaped());
            continue;
        }
        const DaySummary& s = day.figures;
        const PageCurrency currency(day.currency);
        QString state;
        // A negative result gets the short class (red on screen, black in print). A day with no
        // drawer count has no overShort and reads "not closed".
        if (s.overShort)
            state =
                *s.overShort < Money()
                    ? QStringLiteral("<td class=\"n short\">%1</td>")
                          .arg(overShortText(*s.overShort))
                    : QStringLiteral("<td class=\"n\">%1</td>").arg(overShortText(*s.overShort));
        else
            state = QStringLiteral("<td class=\"n\">%1</td>").arg(notClosed);
        QString notes;
        // Damaged lines are noted beside the label; the day's figures are still shown.
        if (day.damaged > 0)
            notes =
                QStringLiteral(" <span class=\"foot\">%1</span>").arg(damagedText.arg(day.damaged));
        html += QStringLiteral("<tr><th scope=\"row\">%1%2</th><td class=\"n\">%3</td>"
                               "<td class=\"n\">%4</td><td class=\"n\">%5</td>"
                               "<td class=\"n\">%6</td><td class=\"n\">%7</td>%8</tr>\n")
                    .arg(label, notes, QString::number(s.sales), pageAmount(s.gross),
                         pageAmount(s.tax), pageAmount(s.cash), QString::number(s.voided), state);
    }
    return html;
}

} // namespace

// The from and to dates joined by "..", as takings-<from>..<to>.html. The same date twice still
// names both.
QString spanReportFileName(QDate from, QDate to) {
    return QStringLiteral("takings-%1..%2.html").arg(dateText(from), dateText(to));
}

// Lists the record's folder and keeps the record files dated from `from` to `to`, both ends
// included. It reads them, then sums the days by currency.
SpanSummary summarizeSpan(const QString& folder, QDate from, QDate to,
                          files::FileSystem& fileSystem) {
    SpanSummary span;
    span.from = from;
    span.to = to;
    std::vector<std::string> names;
    // A missing folder (ENOENT) means nothing was recorded yet: the span is returned empty, with
    // no error. Any other failure returns the system's reason, read from errno right after the
    // call.
    if (fileSystem.listFolder(QFile::encodeName(folder).constData(), names) < 0) {
        if (errno != ENOENT) // no record yet: no days
            span.error = qt_error_string(errno);
        return span;
    }
    for (const std::string& name : names) {
        const QString fileName = QFile::decodeName(name.c_str());
        // Names that are not record files give no value and are skipped, like the takings pages
        // kept in the same folder.
        const auto file = DayFiles::readRecordFileName(fileName);
        if (file && file->date >= from && file->date <= to)
            span.days.push_back({file->date, file->part, fileName, {}, 0, {}});
    }
    // Ordered by date, then by part, so several days on one date follow in the order they were
    // opened.
    std::sort(span.days.begin(), span.days.end(),
              [](const SpanSummary::Day& a, const SpanSummary::Day& b) {
                  return a.date != b.date ? a.date < b.date : a.part < b.part;
              });
    readDays(folder, span.days, fileSystem);

    // A checked addition. When the sum overflows it keeps its old value and tooLarge is set, so
    // the page says that some figures leave out what did not fit.
    auto add = [&span](Money& sum, Money amount) {
        if (const auto next = sum.plus(amount))
            sum = *next;
        else
            span.tooLarge = true;
    };
    // The index in t.items of each item name, kept per currency. The same name sold in two
    // currencies is summed separately, and each lookup avoids scanning the list.
    QHash<QString, QHash<QString, qsizetype>> itemAt; // by currency, then name
    for (const SpanSummary::Day& day : span.days) {
        const DaySummary& s = day.figures;
        // Totals are kept in the order each currency first appears. Since the days are sorted,
        // that is the order of the first day using it.
        auto totals = std::find_if(
            span.byCurrency.begin(), span.byCurrency.end(),
            [&day](const SpanSummary::Totals& t) { return t.currency == day.currency; });
        if (totals == span.byCurrency.end()) {
            SpanSummary::Totals first;
            first.currency = day.currency;
            totals = span.byCurrency.insert(span.byCurrency.end(), first);
        }
        SpanSummary::Totals& t = *totals;
        span.tooLarge = span.tooLarge || s.tooLarge;
        t.sales += s.sales;
        t.voided += s.voided;
        // Sales left unfinished, interrupted or still open are not in `sales`. They are counted
        // here so the page can say how many were left out.
        t.notCounted += s.unfinished + s.interrupted + s.open;
        add(t.gross, s.gross);
        add(t.tax, s.tax);
        add(t.cash, s.cash);
        // Only a day closed with a drawer count has overShort. closedDays counts them, so the
        // total's over or short can say how many days it covers.
        if (s.overShort) {
            ++t.closedDays;
            add(t.overShort, *s.overShort);
        }
        QHash<QString, qsizetype>& at = itemAt[day.currency];
        for (const DaySummary::ItemTotal& item : s.items) {
            auto found = at.find(item.name);
            if (found == at.end()) {
                // The new index is the list's size before push_back, so it points at the entry
                // appended next.
                found = at.insert(item.name, qsizetype(t.items.size()));
                t.items.push_back({item.name, 0, Money()});
            }
            DaySummary::ItemTotal& total = t.items[std::size_t(*found)];
            total.units += item.units;
            add(total.money, item.money);
        }
    }
    // Sorted with sortLargestFirst only once every day has been added.
    for (SpanSummary::Totals& t : span.byCurrency)
        sortLargestFirst(t.items);
    // Counts add up whatever the currency; amounts only within one.
    for (const SpanSummary::Totals& t : span.byCurrency) {
        span.sales += t.sales;
        span.voided += t.voided;
        span.notCounted += t.notCounted;
        span.closedDays += t.closedDays;
    }
    // Span-wide amounts are filled only when every day shares one currency. With none or several
    // they stay zero, and the page shows amounts per currency only.
    if (span.byCurrency.size() == 1) {
        const SpanSummary::Totals& t = span.byCurrency.front();
        span.gross = t.gross;
        span.tax = t.tax;
        span.cash = t.cash;
        span.overShort = t.overShort;
        span.items = t.items;
    }
    return span;
}

QString spanReportHtml(const SpanSummary& span, const QString& folder) {
    const QString fromText = dateText(span.from), toText = dateText(span.to);
    // A single date stands alone; a longer span reads "from to".
    const QString title =
        span.from == span.to
            ? fromText
            : SpanReport::tr("%1 to %2", "from one date to another").arg(fromText, toText);
    QString html;
    // A size estimate, not a limit. For example, 30 days and 50 items reserve 4096 + 12000 + 6000
    // = 22096 characters.
    html.reserve(4096 + qsizetype(span.days.size()) * 400 + qsizetype(span.items.size()) * 120);
    // The placeholders come out of order: %1 is the title, %2 the heading, %3 the style and %4 the
    // language. The content policy lets the page load nothing and allows only its inline style.
    html +=
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"%4\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
                       "style-src 'unsafe-inline'\">\n<title>%1</title>\n<style>\n%3"
                       "</style>\n</head>\n<body>\n<h1>%2</h1>\n")
            .arg(SpanReport::tr("Tillwick: sales of %1").arg(title).toHtmlEscaped(),
                 SpanReport::tr("Sales of %1").arg(title).toHtmlEscaped(), Style, pageLanguage());

    // Exactly one of three bodies follows: the folder's error, a note that no day was recorded, or
    // the tables.
    if (!span.error.isEmpty()) {
        html += QStringLiteral("<p id=\"unreadable\">%1</p>\n")
                    .arg(SpanReport::tr("The folder of the sales record could not be read: %1.")
                             .arg(span.error)
                             .toHtmlEscaped());
    } else if (span.days.empty()) {
        html += QStringLiteral("<p id=\"no-days\">%1</p>\n")
                    .arg(SpanReport::tr("No sales were recorded in these days."));
    } else {
        const qint64 count = qint64(span.days.size());
        html += QStringLiteral("<p id=\"span\">%1</p>\n")
                    .arg(count == 1 ? SpanReport::tr("1 day with a sales record.")
                                    : SpanReport::tr("%1 days with a sales record.").arg(count));
        html += QStringLiteral("<table id=\"days\">\n<thead><tr><th>%1</th><th class=\"n\">%2</th>"
                               "<th class=\"n\">%3</th><th class=\"n\">%4</th>"
                               "<th class=\"n\">%5</th><th class=\"n\">%6</th>"
                               "<th class=\"n\">%7</th></tr></thead>\n<tbody>\n")
                    .arg(SpanReport::tr("Day"), SpanReport::tr("Sales"),
                         SpanReport::tr("Gross (with tax)"), SpanReport::tr("Tax"),
                         SpanReport::tr("Cash taken"), SpanReport::tr("Voided"),
                         SpanReport::tr("Over or short"));
        html += dayRows(span);
        // A total row for each currency: amounts of two currencies are never added.
        const bool mixed = span.byCurrency.size() > 1;
        html += QStringLiteral("</tbody>\n<tfoot>");
        // One total row per currency. Counts and amounts come from that currency's days only.
        for (const SpanSummary::Totals& t : span.byCurrency) {
            const PageCurrency currency(t.currency);
            // The over or short cell is left empty when no day in the currency was closed.
            // Otherwise it names how many closed days it sums.
            const QString overShort =
                t.closedDays == 0
                    ? QString()
                    : QStringLiteral("%1 <span class=\"foot\">%2</span>")
                          .arg(overShortText(t.overShort),
                               t.closedDays == 1
                                   ? SpanReport::tr("(1 day closed)")
                                   : SpanReport::tr("(%1 days closed)").arg(t.closedDays));
            html += QStringLiteral("<tr><th scope=\"row\">%1</th>"
                                   "<td class=\"n\">%2</td><td class=\"n\">%3</td>"
                                   "<td class=\"n\">%4</td><td class=\"n\">%5</td>"
                                   "<td class=\"n\">%6</td><td class=\"n\">%7</td></tr>")
                        .arg(mixed ? SpanReport::tr("Total in %1").arg(t.currency)
                                   : SpanReport::tr("Total"),
                             QString::number(t.sales), pageAmount(t.gross), pageAmount(t.tax),
                             pageAmount(t.cash), QString::number(t.voided), overShort);
        }
        html += QStringLiteral("</tfoot>\n</table>\n");
        if (mixed)
            html += QStringLiteral("<p id=\"currencies\">%1</p>\n")
                        .arg(SpanReport::tr("These days were sold in %1 currencies: each has its "
                                            "own total, and no sum adds two of them.")
                                 .arg(span.byCurrency.size()));
        if (span.tooLarge)
            html += QStringLiteral("<p>%1</p>\n")
                        .arg(SpanReport::tr("Some sums are too large for the register; the figures "
                                            "above leave out what did "
                                            "not fit."));
        // The whole note is escaped once, after the left-out count is added to it.
        QString note = SpanReport::tr(
            "Sales are those completed with New and not voided; cash taken is what they put into "
            "the drawer: each final tender to the cent, or what was paid when it was less. A day "
            "runs from its first sale until it is closed with the count of the drawer, and is "
            "listed under the date it trades on (that of its first sale); over or short is the "
            "count less the cash the drawer should hold.");
        if (span.notCounted > 0)
            note += u' ' + (span.notCounted == 1
                                ? SpanReport::tr("1 sale rung up but not completed is left out: "
                                                 "see the days' own pages.")
                                : SpanReport::tr("%1 sales rung up but not completed are left "
                                                 "out: see the days' own pages.")
                                      .arg(span.notCounted));
        html += QStringLiteral("<p class=\"foot\">%1</p>\n").arg(note.toHtmlEscaped());

        // One item table per currency. With several currencies its id gains "-" and the code, so
        // ids stay unique. The style's #items rule then matches only the single-currency table.
        for (const SpanSummary::Totals& t : span.byCurrency) {
            const PageCurrency currency(t.currency);
            html += QStringLiteral("<h2>%1</h2>\n<table id=\"items%2\">\n<thead><tr>"
                                   "<th>%3</th><th class=\"n\">%4</th>"
                                   "<th class=\"n\">%5</th></tr></thead>\n"
                                   "<tbody>\n")
                        .arg(mixed ? SpanReport::tr("Items sold in %1").arg(t.currency)
                                   : SpanReport::tr("Items sold"),
                             mixed ? QStringLiteral("-") + t.currency : QString(),
                             SpanReport::tr("Item"), SpanReport::tr("Units"),
                             SpanReport::tr("Money (before tax)"));
            html += itemRows(t.items);
            html += QStringLiteral("</tbody>\n</table>\n");
        }
    }
    // The footer names the folder in the platform's separators and the time the page was made,
    // read from the system clock rather than from the record.
    html +=
        QStringLiteral("<p class=\"foot\">%1</p>\n</body>\n</html>\n")
            .arg(SpanReport::tr("From the sales record in %1, read %2.")
                     .arg(QDir::toNativeSeparators(folder), timeText(QDateTime::currentDateTime()))
                     .toHtmlEscaped());
    return html;
}

// Builds the record's days from the folder and file system and writes the page with linkDays at
// its default.
WrittenReport writeSpanReport(const QString& folder, QDate from, QDate to,
                              files::FileSystem& fileSystem) {
    return writeSpanReport(DayFiles(folder, fileSystem), from, to);
}

// The path is set before anything can fail, so even a failed report says where it was meant to go.
// The days are read first, then the folder is made, then the page is written.
WrittenReport writeSpanReport(const DayFiles& days, QDate from, QDate to, bool linkDays) {
    const QString& folder = days.folder();
    files::FileSystem& fileSystem = days.fileSystem();
    WrittenReport written;
    written.path = QDir(folder).filePath(spanReportFileName(from, to));
    SpanSummary span = summarizeSpan(folder, from, to, fileSystem);
    span.linkDays = linkDays;
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        written.error = SpanReport::tr("the folder %1 could not be created")
                            .arg(QDir::toNativeSeparators(folder));
        return written;
    }
    const QByteArray html = spanReportHtml(span, folder).toUtf8();
    files::AtomicFile page(written.path, fileSystem);
    // The page is written atomically: the first failing step stops the chain, and its reason is
    // taken from the file.
    if (!page.open() || !page.write(html.constData(), html.size()) || !page.commit())
        written.error = page.errorString();
    return written;
}

} // namespace tillwick::sales
