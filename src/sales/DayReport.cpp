// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DayReport.h"

#include "SalesCsv.h"
#include "SpanReport.h"
#include "files/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cerrno>

namespace tillwick::sales {

namespace {

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

QString figureRow(const QString& label, const QString& value) {
    return QStringLiteral("<tr><th scope=\"row\">%1</th><td>%2</td></tr>\n").arg(label, value);
}

QString hourChart(const std::array<qint64, 24>& perHour) {
    const qint64 most = *std::max_element(perHour.begin(), perHour.end());
    constexpr int BarWidth = 20, Gap = 4, Height = 120, Top = 16, Bottom = 20;
    constexpr int Width = 24 * (BarWidth + Gap) + Gap;
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
                                 "height=\"%2\" viewBox=\"0 0 %1 %2\" role=\"img\" "
                                 "aria-label=\"Sales per hour\">\n")
                      .arg(Width)
                      .arg(Top + Height + Bottom);
    svg += QStringLiteral("<line x1=\"0\" y1=\"%1\" x2=\"%2\" y2=\"%1\" stroke=\"#444\"/>\n")
               .arg(Top + Height)
               .arg(Width);
    for (int hour = 0; hour < 24; ++hour) {
        const qint64 count = perHour[std::size_t(hour)];
        const int x = Gap + hour * (BarWidth + Gap);
        if (count > 0) {
            const int h = std::max<int>(2, int(count * Height / std::max<qint64>(most, 1)));
            svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" "
                                  "fill=\"#3a8a3a\"><title>%5:00 to %6:00: %7 %8</title></rect>\n"
                                  "<text x=\"%9\" y=\"%10\" font-size=\"10\" "
                                  "text-anchor=\"middle\">%7</text>\n")
                       .arg(x)
                       .arg(Top + Height - h)
                       .arg(BarWidth)
                       .arg(h)
                       .arg(hour, 2, 10, QLatin1Char('0'))
                       .arg(hour + 1, 2, 10, QLatin1Char('0'))
                       .arg(count)
                       .arg(count == 1 ? QStringLiteral("sale") : QStringLiteral("sales"))
                       .arg(x + BarWidth / 2)
                       .arg(Top + Height - h - 3);
        }
        if (hour % 3 == 0)
            svg += QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"10\" "
                                  "text-anchor=\"middle\">%3</text>\n")
                       .arg(x + BarWidth / 2)
                       .arg(Top + Height + 14)
                       .arg(hour, 2, 10, QLatin1Char('0'));
    }
    svg += QStringLiteral("</svg>\n");
    return svg;
}

QString takingsHtml(const DaySummary& s) {
    // The figures and the items side by side on paper (one block after the other on screen).
    QString html = QStringLiteral("<div class=\"pair\">\n<div>\n<table id=\"figures\">\n");
    html += figureRow(QStringLiteral("Sales"), QString::number(s.sales));
    html += figureRow(QStringLiteral("Gross takings (with tax)"), pageAmount(s.gross));
    html += figureRow(QStringLiteral("Average sale"), pageAmount(s.averageSale));
    html += figureRow(QStringLiteral("Tax in them"), pageAmount(s.tax));
    html += figureRow(QStringLiteral("Coupons added"), pageAmount(s.couponsAdded));
    html += figureRow(QStringLiteral("Coupons taken off"), pageAmount(s.couponsTakenOff));
    // Where cash totals were rounded: what the rounding gave (+) or took (-) in all.
    if (s.rounding != Money())
        html += QStringLiteral("<tr id=\"rounding\"><th scope=\"row\">Cash rounding</th>"
                               "<td>%1%2</td></tr>\n")
                    .arg(s.rounding > Money() ? QStringLiteral("+") : QString(),
                         pageAmount(s.rounding));
    html += QStringLiteral("<tr class=\"big\"><th scope=\"row\">Cash taken</th><td>%1</td>"
                           "</tr>\n</table>\n")
                .arg(pageAmount(s.cash));
    if (s.tooLarge)
        html += QStringLiteral("<p>Some sums are too large for the register; the figures "
                               "above leave out what did not fit.</p>\n");
    if (s.paidShort > 0)
        html += QStringLiteral("<p id=\"short-note\">%1 paid short by %2 in all: each counts the "
                               "cash paid (see Paid short below).</p>\n")
                    .arg(s.paidShort == 1 ? QStringLiteral("1 sale was")
                                          : QStringLiteral("%1 sales were").arg(s.paidShort),
                         pageAmount(s.shortBy));
    html += QStringLiteral("<p class=\"foot\">Cash taken is what went into the drawer for the "
                           "sales completed with New: each final tender (the gross takings with "
                           "the coupons added and taken off) to the cent, or what was paid when "
                           "it was less.%1</p>\n")
                .arg(s.rounding != Money()
                         ? QStringLiteral(" Where cash totals are rounded, each tender is "
                                          "counted as rounded: the cash rounding is in it.")
                         : QString());

    html += QStringLiteral("</div>\n<div>\n<h2>Items sold</h2>\n<table id=\"items\">\n<thead><tr>"
                           "<th>Item</th><th>Units</th><th>Money (before tax)</th></tr></thead>\n"
                           "<tbody>\n");
    html += itemRows(s.items);
    html += QStringLiteral("</tbody>\n</table>\n</div>\n</div>\n<h2>Sales per hour</h2>\n"
                           "<div class=\"hours\">\n");
    html += hourChart(s.salesPerHour);
    // The count and the money of each hour with sales, side by side.
    html += QStringLiteral("<table id=\"per-hour\">\n<thead><tr><th>Hour</th><th>Sales</th>"
                           "<th>Money</th></tr></thead>\n<tbody>\n");
    for (int hour = 0; hour < 24; ++hour) {
        const qint64 count = s.salesPerHour[std::size_t(hour)];
        if (count == 0)
            continue;
        html += QStringLiteral("<tr><td>%1:00</td><td class=\"n\">%2</td><td class=\"n\">%3</td>"
                               "</tr>\n")
                    .arg(hour, 2, 10, QLatin1Char('0'))
                    .arg(count)
                    .arg(pageAmount(s.moneyPerHour[std::size_t(hour)]));
    }
    html += QStringLiteral("</tbody>\n</table>\n</div>\n");
    return html;
}

// The sales rung up but not completed with New, each with its lines and its last total.
QString notCountedHtml(const std::vector<RecordedSale>& sales, const DaySummary& s) {
    const qint64 count = s.unfinished + s.interrupted + s.open;
    if (count == 0)
        return {};
    QString html = QStringLiteral("<h2>Sales not counted</h2>\n<p id=\"not-counted\">%1 rung up "
                                  "but not completed with New: %2 not in the figures above nor "
                                  "in the cash taken.</p>\n")
                       .arg(count == 1 ? QStringLiteral("1 sale was")
                                       : QStringLiteral("%1 sales were").arg(count),
                            count == 1 ? QStringLiteral("it is") : QStringLiteral("they are"));
    html += QStringLiteral("<table id=\"not-completed\">\n<thead><tr><th>Sale</th><th>Time</th>"
                           "<th>How it ended</th><th>Items</th><th>Last total</th></tr></thead>\n"
                           "<tbody>\n");
    for (const RecordedSale& sale : sales) {
        QString how;
        switch (sale.state) {
        case SaleState::Completed:
        case SaleState::Voided:
            continue;
        case SaleState::Unfinished:
            how = QStringLiteral("Unfinished: the program ended without New");
            break;
        case SaleState::Interrupted:
            how = QStringLiteral("Interrupted: the register stopped during the sale, which was "
                                 "closed at its next start");
            break;
        case SaleState::Open:
            how = QStringLiteral("Open: still being rung up, or not yet closed");
            break;
        }
        QString items;
        for (const EndedSale::Item& item : sale.sale.items)
            items += QStringLiteral("<span class=\"name\">%1</span> %2<br>")
                         .arg(escaped(item.name), pageAmount(item.price));
        html += QStringLiteral("<tr><td class=\"n\">%1</td><td>%2</td><td>%3</td><td>%4</td>"
                               "<td class=\"n\">%5</td></tr>\n")
                    .arg(QString::number(sale.number),
                         escaped(sale.time.toString(QStringLiteral("HH:mm"))), how, items,
                         pageAmount(sale.sale.total));
    }
    html += QStringLiteral("</tbody>\n</table>\n");
    return html;
}

QString timeOf(const QDateTime& at) {
    return escaped(at.toString(QStringLiteral("HH:mm")));
}

// The time, with its date when that is not the day's own (a float entered the evening before).
QString timeOn(QDate day, const QDateTime& at) {
    return at.date() == day || !at.isValid()
               ? timeOf(at)
               : escaped(at.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
}

// The cash in the drawer: float, pay in and out, what it should hold and, once the day is closed,
// what was counted and the difference. On paper the moves of the drawer, and `after` them (the
// voided sales), stand beside the drawer's figures.
QString drawerHtml(QDate day, const SalesDay& record, const DaySummary& s, const QString& after) {
    QString html =
        QStringLiteral("<h2>The drawer</h2>\n<div class=\"pair\">\n<div>\n<table id=\"drawer\">\n");
    html += figureRow(QStringLiteral("Opening float"), pageAmount(s.openingFloat));
    html += figureRow(QStringLiteral("Cash taken"), pageAmount(s.cash));
    html += figureRow(QStringLiteral("Paid in"), pageAmount(s.paidIn));
    html += figureRow(QStringLiteral("Paid out"), pageAmount(s.paidOut));
    html += QStringLiteral("<tr class=\"big\"><th scope=\"row\">Expected in the drawer</th>"
                           "<td>%1</td></tr>\n")
                .arg(pageAmount(s.expected));
    if (s.counted && s.overShort) {
        html += figureRow(QStringLiteral("Counted"), pageAmount(*s.counted));
        const Money difference = *s.overShort;
        const QString verdict =
            difference > Money() ? QStringLiteral("%1 over").arg(pageAmount(difference))
            : difference < Money()
                ? QStringLiteral("%1 short")
                      .arg(pageAmount(Money().minus(difference).value_or(Money())))
                : QStringLiteral("even");
        // Short is marked in red, as on the span's page; even and over stay green.
        html += QStringLiteral("<tr class=\"big\"><th scope=\"row\">Over or short</th>"
                               "<td id=\"over-short\"%1>%2</td></tr>\n")
                    .arg(difference < Money() ? QStringLiteral(" class=\"short\"") : QString(),
                         verdict);
    }
    html += QStringLiteral("</table>\n");
    if (record.close) {
        // "20x3 1x4" reads "20 × 3, 1 × 4".
        QStringList pieces = record.close->count.split(u' ', Qt::SkipEmptyParts);
        for (QString& piece : pieces)
            piece.replace(u'x', QStringLiteral(" × "));
        const bool typed = pieces.isEmpty() || record.close->count == u"typed";
        html += QStringLiteral("<p class=\"foot\" id=\"count\">%1</p>\n")
                    .arg(typed ? QStringLiteral("The total counted was typed in.")
                               : QStringLiteral("Counted by note and coin: %1.")
                                     .arg(escaped(pieces.join(QStringLiteral(", ")))));
    }
    html += QStringLiteral("<p class=\"foot\">Expected in the drawer is the opening float, with "
                           "the cash taken and the money paid in, less the money paid out.</p>\n"
                           "</div>\n<div>\n");
    if (!record.drawer.empty()) {
        html += QStringLiteral("<table id=\"moves\">\n<thead><tr><th>Time</th><th>What</th>"
                               "<th>Amount</th><th>Reason</th></tr></thead>\n<tbody>\n");
        for (const DrawerEntry& entry : record.drawer) {
            const QString what = entry.kind == DrawerEntry::Kind::Float ? QStringLiteral("Float")
                                 : entry.kind == DrawerEntry::Kind::PayIn
                                     ? QStringLiteral("Paid in")
                                     : QStringLiteral("Paid out");
            html += QStringLiteral("<tr><td>%1</td><td>%2</td><td class=\"n\">%3</td>"
                                   "<td class=\"name\">%4</td></tr>\n")
                        .arg(timeOn(day, entry.time), what, pageAmount(entry.amount),
                             escaped(entry.reason));
        }
        html += QStringLiteral("</tbody>\n</table>\n");
    }
    html += after;
    html += QStringLiteral("</div>\n</div>\n");
    return html;
}

// The sales paid less than their tender, apart: each counts what was paid.
QString paidShortHtml(const std::vector<RecordedSale>& sales, const DaySummary& s) {
    if (s.paidShort == 0)
        return {};
    QString html = QStringLiteral("<h2>Paid short</h2>\n<table id=\"paid-short\">\n<thead><tr>"
                                  "<th>Sale</th><th>Time</th><th>Tender</th><th>Paid</th>"
                                  "<th>Short by</th></tr></thead>\n<tbody>\n");
    for (const RecordedSale& sale : sales) {
        const auto shortBy =
            sale.state == SaleState::Completed ? paidShortBy(sale.sale) : std::nullopt;
        if (!shortBy)
            continue;
        html +=
            QStringLiteral("<tr><td class=\"n\">%1</td><td>%2</td><td class=\"n\">%3</td>"
                           "<td class=\"n\">%4</td><td class=\"n\">%5</td></tr>\n")
                .arg(QString::number(sale.number), timeOf(sale.time), pageAmount(sale.sale.tender),
                     pageAmount(cashTaken(sale.sale)), pageAmount(*shortBy));
    }
    html += QStringLiteral("</tbody>\n</table>\n");
    return html;
}

// The sales voided, apart: kept in the record, left out of the takings.
QString voidedHtml(const std::vector<RecordedSale>& sales, const DaySummary& s) {
    if (s.voided == 0)
        return {};
    QString html =
        QStringLiteral("<h2>Voided sales</h2>\n<p id=\"voided\">%1 voided: not in the figures "
                       "above nor in the cash taken.</p>\n<table id=\"voids\">\n<thead><tr>"
                       "<th>Sale</th><th>Time</th><th>Voided</th><th>Reason</th><th>Items</th>"
                       "<th>Tender</th></tr></thead>\n<tbody>\n")
            .arg(s.voided == 1 ? QStringLiteral("1 sale was")
                               : QStringLiteral("%1 sales were").arg(s.voided));
    for (const RecordedSale& sale : sales) {
        if (sale.state != SaleState::Voided)
            continue;
        QString items;
        for (const EndedSale::Item& item : sale.sale.items)
            items += QStringLiteral("<span class=\"name\">%1</span> %2<br>")
                         .arg(escaped(item.name), pageAmount(item.price));
        html += QStringLiteral("<tr><td class=\"n\">%1</td><td>%2</td><td>%3</td>"
                               "<td class=\"name\">%4</td><td>%5</td><td class=\"n\">%6</td>"
                               "</tr>\n")
                    .arg(QString::number(sale.number), timeOf(sale.time), timeOf(sale.voidedAt),
                         escaped(sale.voidReason), items, pageAmount(sale.sale.tender));
    }
    html += QStringLiteral("</tbody>\n</table>\n");
    return html;
}

} // namespace

namespace {

thread_local const MoneyFormat* pageFormat = nullptr;

} // namespace

PageCurrency::PageCurrency(const QString& isoCode)
    : format_(Currency::find(isoCode).value_or(MoneyFormat().currency()), QLocale())
    , outer_(pageFormat) {
    pageFormat = &format_;
}

PageCurrency::~PageCurrency() {
    pageFormat = outer_;
}

QString pageAmount(Money value) {
    if (pageFormat && !pageFormat->originalForm()) {
        QString shown = pageFormat->display(value).toHtmlEscaped();
        shown.replace(u' ', QStringLiteral("&nbsp;"));
        shown.replace(QChar(0xa0), QStringLiteral("&nbsp;"));
        return shown;
    }
    QString text = value.text();
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        text += QStringLiteral(".00");
    else if (text.size() - point - 1 < 2)
        text += QString(2 - (text.size() - point - 1), u'0');
    return QStringLiteral("$&nbsp;") + text;
}

QString itemRows(const std::vector<DaySummary::ItemTotal>& items) {
    QString rows;
    for (const DaySummary::ItemTotal& item : items)
        // One arg() with every value: a name holding "%2" stays as it is.
        rows += QStringLiteral("<tr><td>%1</td><td class=\"n\">%2</td><td class=\"n\">%3</td>"
                               "</tr>\n")
                    .arg(item.name.toHtmlEscaped(), QString::number(item.units),
                         pageAmount(item.money));
    return rows;
}

QString dayReportHtml(const DayName& day, const SalesDay& record, const QString& recordPath) {
    const PageCurrency currency(record.currency.value_or(QStringLiteral("USD")));
    const QString dayText = day.text();
    const QString dayLong = QLocale::c().toString(day.date, QStringLiteral("dddd d MMMM yyyy"));
    QString html;
    html +=
        QStringLiteral(
            "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n%3"
            "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
            "style-src 'unsafe-inline'\">\n<title>Tillwick: sales of %1</title>\n<style>\n"
            "body{font-family:Arial,Helvetica,sans-serif;margin:2em;max-width:44em}\n"
            "h1{color:#1e6e1e}table{border-collapse:collapse;margin-bottom:1.5em}\n"
            "th,td{padding:.25em .8em;border-bottom:1px solid #ddd;text-align:left}\n"
            "td.n{text-align:right}.big td{font-size:1.2em;font-weight:bold}\n"
            ".foot{color:#555;font-size:.9em}\n"
            "#items td:first-child,.name{white-space:pre-wrap}\n"
            ".hours{display:flex;flex-wrap:wrap;gap:1em;align-items:flex-start}\n"
            "#over-short{color:#1e6e1e}#over-short.short{color:#a00}.final{font-weight:bold}\n"
            "@page{margin:12mm}\n"
            "@media print{body{margin:0;max-width:none;font-size:9pt;color:#000}"
            "h1{color:#000;font-size:14pt;margin:0 0 .3em}h2{font-size:11pt;"
            "margin:.6em 0 .2em;break-after:avoid}table{margin-bottom:.5em}"
            "th,td{padding:.05em .5em;border-bottom-color:#aaa}"
            "thead{display:table-header-group}tr{break-inside:avoid}p{margin:.3em 0}"
            ".big "
            "td{font-size:1em}#over-short,#over-short.short{color:#000}svg{width:12cm;height:auto}"
            ".foot{font-size:8pt;color:#333}"
            "#figures,#drawer,h2+.pair{break-inside:avoid}"
            ".pair{display:flex;gap:2em;align-items:flex-start}"
            ".pair>div:first-child{flex:none;max-width:45%}.pair h2{margin-top:0}}\n"
            "</style>\n</head>\n<body>\n<h1>Sales of %2</h1>\n")
            .arg(dayText, escaped(dayLong),
                 record.close ? QString::fromLatin1(DayFiles::FinalMark) + u'\n' : QString());
    if (day.part > 1)
        html += QStringLiteral("<p id=\"part\">The day opened %1 on this date (an earlier one "
                               "was closed): its name is %2.</p>\n")
                    .arg(day.part == 2 ? QStringLiteral("second")
                                       : QStringLiteral("as number %1").arg(day.part),
                         dayText);
    if (record.close)
        html += QStringLiteral("<p id=\"final\" class=\"final\">Closed on %1 at %2: this page "
                               "is final.</p>\n")
                    .arg(escaped(record.close->time.toString(QStringLiteral("yyyy-MM-dd"))),
                         timeOf(record.close->time));

    if (!record.error.isEmpty()) {
        html += QStringLiteral("<p>The sales record %1 could not be read: %2.</p>\n")
                    .arg(escaped(QDir::toNativeSeparators(recordPath)), escaped(record.error));
    } else {
        const DaySummary s = summarize(record);
        if (record.sales.empty())
            html += QStringLiteral("<p id=\"no-sales\">No sales were recorded on this day.</p>\n");
        else if (s.sales > 0)
            html += takingsHtml(s);
        else
            html += QStringLiteral("<p id=\"none-completed\">No sale was completed on this day."
                                   "</p>\n");
        const QString voided = paidShortHtml(record.sales, s) + voidedHtml(record.sales, s);
        if (!record.drawer.empty() || record.close || s.sales > 0 || s.voided > 0)
            html += drawerHtml(day.date, record, s, voided);
        else
            html += voided;
        html += notCountedHtml(record.sales, s);
    }

    if (!record.damaged.empty()) {
        html += QStringLiteral("<h2>Damaged lines</h2>\n<p id=\"damaged\">%1 of the record could "
                               "not be read and %2 left out above:</p>\n<ul class=\"foot\">\n")
                    .arg(record.damaged.size() == 1
                             ? QStringLiteral("1 line")
                             : QStringLiteral("%1 lines").arg(record.damaged.size()),
                         record.damaged.size() == 1 ? QStringLiteral("is") : QStringLiteral("are"));
        for (const DamagedLine& line : record.damaged)
            html += QStringLiteral("<li>line %1: %2: <code>%3</code></li>\n")
                        .arg(line.line)
                        .arg(escaped(line.why), escaped(line.text));
        html += QStringLiteral("</ul>\n");
    }
    html += QStringLiteral("<p class=\"foot\">From the sales record %1, read %2.</p>\n"
                           "</body>\n</html>\n")
                .arg(escaped(QDir::toNativeSeparators(recordPath)),
                     escaped(timeText(QDateTime::currentDateTime())));
    return html;
}

WrittenReport writeDayPage(const DayFiles& days, const DayName& day) {
    files::FileSystem& fileSystem = days.fileSystem();
    const QString recordPath = days.recordPath(day);
    WrittenReport written;
    written.path = days.pagePath(day);
    struct stat status {};
    if (fileSystem.statLink(QFile::encodeName(recordPath).constData(), &status) < 0 &&
        errno == ENOENT) {
        written.noDay = true;
        written.error = QStringLiteral("the sales record holds no day %1").arg(day.text());
        return written;
    }
    const SalesDay record = readSalesDay(recordPath, fileSystem);
    written.final = record.close && record.error.isEmpty();
    // A closed day's final page is written once and kept as it was; a page written before the
    // close is not final, and gives way to the final one.
    if (written.final && days.pageIsFinal(day)) {
        written.kept = true;
        return written;
    }
    if (!QDir().mkpath(days.folder())) {
        written.error = QStringLiteral("the folder %1 could not be created")
                            .arg(QDir::toNativeSeparators(days.folder()));
        return written;
    }
    const QByteArray html = dayReportHtml(day, record, recordPath).toUtf8();
    files::AtomicFile page(written.path, fileSystem);
    if (!page.open() || !page.write(html.constData(), html.size()) || !page.commit())
        written.error = page.errorString();
    return written;
}

WrittenReport writeDatePage(const DayFiles& days, QDate date) {
    const std::vector<DayName> onDate = days.onDate(date);
    if (onDate.size() <= 1)
        return writeDayPage(days, onDate.empty() ? DayName{date, 1} : onDate.front());
    // Each day's own page first, so that the date's page links to pages that are there.
    for (const DayName& day : onDate) {
        const WrittenReport page = writeDayPage(days, day);
        if (!page.error.isEmpty())
            return page;
    }
    return writeSpanReport(days, date, date, true);
}

} // namespace tillwick::sales
