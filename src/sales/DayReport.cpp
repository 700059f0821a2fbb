// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DayReport.h"

#include "SalesCsv.h"
#include "SpanReport.h"
#include "files/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <cerrno>

namespace tillwick::sales {

// The texts of the day's page, in the language the register speaks.
class DayReport {
    // Gives DayReport a static tr() with the context "tillwick::sales::DayReport". Every page text
    // in this file is translated through it.
    Q_DECLARE_TR_FUNCTIONS(tillwick::sales::DayReport)
};

namespace {

// Everything from the record (names, reasons, times, paths) goes through this before it is placed
// in the HTML.
QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// Neither argument is escaped here. Callers pass tr() labels and pageAmount() output, which is
// already escaped. The single arg() call fills both places in one pass, so a '%' in the label is
// not replaced by the value.
QString figureRow(const QString& label, const QString& value) {
    return QStringLiteral("<tr><th scope=\"row\">%1</th><td>%2</td></tr>\n").arg(label, value);
}

// Each bar is scaled to the busiest hour. The chart is 24 × (20 + 4) + 4 = 580 wide and 16 + 120 +
// 20 = 156 high, with the baseline at y 136. max_element needs the 24 entries to be there, which
// std::array guarantees.
QString hourChart(const std::array<qint64, 24>& perHour) {
    const qint64 most = *std::max_element(perHour.begin(), perHour.end());
    constexpr int BarWidth = 20, Gap = 4, Height = 120, Top = 16, Bottom = 20;
    constexpr int Width = 24 * (BarWidth + Gap) + Gap;
    QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" "
                                 "height=\"%2\" viewBox=\"0 0 %1 %2\" role=\"img\" "
                                 "aria-label=\"%3\">\n")
                      .arg(Width)
                      .arg(Top + Height + Bottom)
                      .arg(DayReport::tr("Sales per hour").toHtmlEscaped());
    svg += QStringLiteral("<line x1=\"0\" y1=\"%1\" x2=\"%2\" y2=\"%1\" stroke=\"#444\"/>\n")
               .arg(Top + Height)
               .arg(Width);
    for (int hour = 0; hour < 24; ++hour) {
        const qint64 count = perHour[std::size_t(hour)];
        const int x = Gap + hour * (BarWidth + Gap);
        if (count > 0) {
            // Height is count × 120 / most, and never less than 2 so a small hour stays visible.
            // Example: with most 10, count 3 gives 36 px; with most 100, count 1 gives 1, raised
            // to 2. The max with 1 keeps the divisor above zero.
            const int h = std::max<int>(2, int(count * Height / std::max<qint64>(most, 1)));
            // Zero-padded to two digits: hour 9 reads "09:00 to 10:00", and hour 23 ends at
            // "24:00".
            const QString from = QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0'));
            const QString to = QStringLiteral("%1").arg(hour + 1, 2, 10, QLatin1Char('0'));
            const QString title = count == 1 ? DayReport::tr("%1:00 to %2:00: 1 sale").arg(from, to)
                                             : DayReport::tr("%1:00 to %2:00: %3 sales")
                                                   .arg(from, to, QString::number(count));
            svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" "
                                  "fill=\"#3a8a3a\"><title>%5</title></rect>\n"
                                  "<text x=\"%6\" y=\"%7\" font-size=\"10\" "
                                  "text-anchor=\"middle\">%8</text>\n")
                       .arg(x)
                       .arg(Top + Height - h)
                       .arg(BarWidth)
                       .arg(h)
                       .arg(title.toHtmlEscaped())
                       .arg(x + BarWidth / 2)
                       .arg(Top + Height - h - 3)
                       .arg(count);
        }
        // Labels every third hour (00, 03 … 21) under the baseline at y 150, whether or not that
        // hour had sales.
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

// Builds the figures table and the items table as the two halves of a "pair" div, then the hour
// chart with its table. Every amount goes through pageAmount, so it follows the PageCurrency in
// force.
QString takingsHtml(const DaySummary& s) {
    // The figures and the items side by side on paper (one block after the other on screen).
    QString html = QStringLiteral("<div class=\"pair\">\n<div>\n<table id=\"figures\">\n");
    html += figureRow(DayReport::tr("Sales"), QString::number(s.sales));
    html += figureRow(DayReport::tr("Gross takings (with tax)"), pageAmount(s.gross));
    html += figureRow(DayReport::tr("Average sale"), pageAmount(s.averageSale));
    html += figureRow(DayReport::tr("Tax in them"), pageAmount(s.tax));
    html += figureRow(DayReport::tr("Coupons added"), pageAmount(s.couponsAdded));
    html += figureRow(DayReport::tr("Coupons taken off"), pageAmount(s.couponsTakenOff));
    // Where cash totals were rounded: what the rounding gave (+) or took (-) in all.
    if (s.rounding != Money())
        html += QStringLiteral("<tr id=\"rounding\"><th scope=\"row\">%1</th><td>%2%3</td></tr>\n")
                    .arg(DayReport::tr("Cash rounding"),
                         s.rounding > Money() ? QStringLiteral("+") : QString(),
                         pageAmount(s.rounding));
    // Card payments beside the cash: the drawer holds only the cash.
    if (s.card != Money()) {
        // With card payments there are three rows (cash, card, and all taken); without them, only
        // cash taken. Each branch writes the last row and closes the figures table, so rows added
        // after this point would fall outside it.
        html += QStringLiteral("<tr class=\"big\"><th scope=\"row\">%1</th><td>%2</td></tr>\n")
                    .arg(DayReport::tr("Cash taken"), pageAmount(s.cash));
        html += QStringLiteral("<tr id=\"card\"><th scope=\"row\">%1</th><td>%2</td></tr>\n")
                    .arg(DayReport::tr("Taken by card"), pageAmount(s.card));
        html += QStringLiteral("<tr id=\"taken\" class=\"big\"><th scope=\"row\">%1</th>"
                               "<td>%2</td></tr>\n</table>\n")
                    .arg(DayReport::tr("Taken in all"), pageAmount(s.taken));
    } else {
        html += QStringLiteral("<tr class=\"big\"><th scope=\"row\">%1</th><td>%2</td>"
                               "</tr>\n</table>\n")
                    .arg(DayReport::tr("Cash taken"), pageAmount(s.cash));
    }
    // Shown when the summary reports that some sum left Money's range.
    if (s.tooLarge)
        html += QStringLiteral("<p>%1</p>\n")
                    .arg(DayReport::tr("Some sums are too large for the register; the figures "
                                       "above leave out what did not "
                                       "fit."));
    // The singular and plural are separate texts so that translations can word each one.
    if (s.paidShort > 0)
        html += QStringLiteral("<p id=\"short-note\">%1</p>\n")
                    .arg(s.paidShort == 1
                             ? DayReport::tr("1 sale was paid short by %1 in all: each counts the "
                                             "cash paid (see Paid short below).")
                                   .arg(pageAmount(s.shortBy))
                             : DayReport::tr("%1 sales were paid short by %2 in all: each counts "
                                             "the cash paid (see Paid short below).")
                                   .arg(QString::number(s.paidShort), pageAmount(s.shortBy)));
    // The rounding sentence is added only when rounding is not zero, matching the rounding row
    // above.
    QString cashNote = DayReport::tr(
        "Cash taken is what went into the drawer for the sales completed with New: each final "
        "tender (the gross takings with the coupons added and taken off) to the cent, or what was "
        "paid when it was less.");
    if (s.rounding != Money())
        cashNote += u' ' + DayReport::tr("Where cash totals are rounded, each tender is counted as "
                                         "rounded: the cash rounding is in it.");
    html += QStringLiteral("<p class=\"foot\">%1</p>\n").arg(cashNote);

    // Closes the figures column and opens the items column of the pair.
    html += QStringLiteral("</div>\n<div>\n<h2>%1</h2>\n<table id=\"items\">\n<thead><tr>"
                           "<th>%2</th><th>%3</th><th>%4</th></tr></thead>\n<tbody>\n")
                .arg(DayReport::tr("Items sold"), DayReport::tr("Item"), DayReport::tr("Units"),
                     DayReport::tr("Money (before tax)"));
    html += itemRows(s.items);
    html += QStringLiteral("</tbody>\n</table>\n</div>\n</div>\n<h2>%1</h2>\n"
                           "<div class=\"hours\">\n")
                .arg(DayReport::tr("Sales per hour"));
    html += hourChart(s.salesPerHour);
    // The count and the money of each hour with sales, side by side.
    html += QStringLiteral("<table id=\"per-hour\">\n<thead><tr><th>%1</th><th>%2</th>"
                           "<th>%3</th></tr></thead>\n<tbody>\n")
                .arg(DayReport::tr("Hour"), DayReport::tr("Sales"), DayReport::tr("Money"));
    // The table skips hours with no sales, while the chart keeps a slot for all 24 hours.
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
    // The count comes from the summary, and the rows come from the sales whose state is
    // Unfinished, Interrupted or Open. When the summary counts none, the whole section is left
    // out.
    const qint64 count = s.unfinished + s.interrupted + s.open;
    if (count == 0)
        return {};
    QString html =
        QStringLiteral("<h2>%1</h2>\n<p id=\"not-counted\">%2</p>\n")
            .arg(DayReport::tr("Sales not counted"),
                 count == 1 ? DayReport::tr("1 sale was rung up but not completed with New: it is "
                                            "not in the figures above nor in the cash taken.")
                            : DayReport::tr("%1 sales were rung up but not completed with New: "
                                            "they are not in the figures above nor in the cash "
                                            "taken.")
                                  .arg(count));
    html += QStringLiteral("<table id=\"not-completed\">\n<thead><tr><th>%1</th><th>%2</th>"
                           "<th>%3</th><th>%4</th><th>%5</th></tr></thead>\n<tbody>\n")
                .arg(DayReport::tr("Sale"), DayReport::tr("Time"), DayReport::tr("How it ended"),
                     DayReport::tr("Items"), DayReport::tr("Last total"));
    // Completed and voided sales are shown in other sections, so the switch skips them.
    for (const RecordedSale& sale : sales) {
        QString how;
        switch (sale.state) {
        case SaleState::Completed:
        case SaleState::Voided:
            continue;
        case SaleState::Unfinished:
            how = DayReport::tr("Unfinished: the program ended without New");
            break;
        case SaleState::Interrupted:
            how = DayReport::tr("Interrupted: the register stopped during the sale, which was "
                                "closed at its next start");
            break;
        case SaleState::Open:
            how = DayReport::tr("Open: still being rung up, or not yet closed");
            break;
        }
        QString items;
        // Each item is its escaped name and its price, one per line within the cell.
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

// Hours and minutes only, escaped, for times that fall on the page's own day.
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
    // The drawer figures fill the left column. The moves table and `after` fill the right column,
    // so the paid-short and voided sections sit beside the drawer on paper.
    QString html =
        QStringLiteral("<h2>%1</h2>\n<div class=\"pair\">\n<div>\n<table id=\"drawer\">\n")
            .arg(DayReport::tr("The drawer"));
    html += figureRow(DayReport::tr("Opening float"), pageAmount(s.openingFloat));
    html += figureRow(DayReport::tr("Cash taken"), pageAmount(s.cash));
    html += figureRow(DayReport::tr("Paid in"), pageAmount(s.paidIn));
    html += figureRow(DayReport::tr("Paid out"), pageAmount(s.paidOut));
    html += QStringLiteral("<tr class=\"big\"><th scope=\"row\">%1</th><td>%2</td></tr>\n")
                .arg(DayReport::tr("Expected in the drawer"), pageAmount(s.expected));
    // The count and the over or short rows appear only when the summary has both a counted amount
    // and a difference.
    if (s.counted && s.overShort) {
        html += figureRow(DayReport::tr("Counted"), pageAmount(*s.counted));
        const Money difference = *s.overShort;
        // A short amount is shown as a positive number: 0 minus -2.50 gives "2.50 short". If
        // minus() gives nothing, the shown amount is 0.
        const QString verdict =
            difference > Money() ? DayReport::tr("%1 over").arg(pageAmount(difference))
            : difference < Money()
                ? DayReport::tr("%1 short")
                      .arg(pageAmount(Money().minus(difference).value_or(Money())))
                : DayReport::tr("even");
        // Short is marked in red, as on the span's page; even and over stay green.
        html += QStringLiteral("<tr class=\"big\"><th scope=\"row\">%1</th>"
                               "<td id=\"over-short\"%2>%3</td></tr>\n")
                    .arg(DayReport::tr("Over or short"),
                         difference < Money() ? QStringLiteral(" class=\"short\"") : QString(),
                         verdict);
    }
    html += QStringLiteral("</table>\n");
    // Example: a count of "20x3 1x4 0.25x2" is shown as "20 × 3, 1 × 4, 0.25 × 2". An empty count,
    // or the word "typed", is described as a typed total.
    if (record.close) {
        // "20x3 1x4" reads "20 × 3, 1 × 4".
        QStringList pieces = record.close->count.split(u' ', Qt::SkipEmptyParts);
        for (QString& piece : pieces)
            piece.replace(u'x', QStringLiteral(" × "));
        const bool typed = pieces.isEmpty() || record.close->count == u"typed";
        html += QStringLiteral("<p class=\"foot\" id=\"count\">%1</p>\n")
                    .arg(typed ? DayReport::tr("The total counted was typed in.")
                               : DayReport::tr("Counted by note and coin: %1.")
                                     .arg(escaped(pieces.join(QStringLiteral(", ")))));
    }
    html += QStringLiteral("<p class=\"foot\">%1</p>\n</div>\n<div>\n")
                .arg(DayReport::tr("Expected in the drawer is the opening float, with the cash "
                                   "taken and the money paid in, less the money paid out."));
    // The moves table appears only when there are drawer entries. Any kind that is neither Float
    // nor PayIn is labelled "Paid out".
    if (!record.drawer.empty()) {
        html += QStringLiteral("<table id=\"moves\">\n<thead><tr><th>%1</th><th>%2</th>"
                               "<th>%3</th><th>%4</th></tr></thead>\n<tbody>\n")
                    .arg(DayReport::tr("Time"), DayReport::tr("What"), DayReport::tr("Amount"),
                         DayReport::tr("Reason"));
        for (const DrawerEntry& entry : record.drawer) {
            const QString what = entry.kind == DrawerEntry::Kind::Float ? DayReport::tr("Float")
                                 : entry.kind == DrawerEntry::Kind::PayIn
                                     ? DayReport::tr("Paid in")
                                     : DayReport::tr("Paid out");
            html += QStringLiteral("<tr><td>%1</td><td>%2</td><td class=\"n\">%3</td>"
                                   "<td class=\"name\">%4</td></tr>\n")
                        .arg(timeOn(day, entry.time), what, pageAmount(entry.amount),
                             escaped(entry.reason));
        }
        html += QStringLiteral("</tbody>\n</table>\n");
    }
    // `after` is placed in the right column even when the drawer has no moves.
    html += after;
    html += QStringLiteral("</div>\n</div>\n");
    return html;
}

// The sales paid less than their tender, apart: each counts what was paid.
QString paidShortHtml(const std::vector<RecordedSale>& sales, const DaySummary& s) {
    if (s.paidShort == 0)
        return {};
    QString html =
        QStringLiteral("<h2>%1</h2>\n<table id=\"paid-short\">\n<thead><tr>"
                       "<th>%2</th><th>%3</th><th>%4</th><th>%5</th>"
                       "<th>%6</th></tr></thead>\n<tbody>\n")
            .arg(DayReport::tr("Paid short"), DayReport::tr("Sale"), DayReport::tr("Time"),
                 DayReport::tr("Tender"), DayReport::tr("Paid"), DayReport::tr("Short by"));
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
        QStringLiteral("<h2>%1</h2>\n<p id=\"voided\">%2</p>\n<table id=\"voids\">\n<thead><tr>"
                       "<th>%3</th><th>%4</th><th>%5</th><th>%6</th><th>%7</th>"
                       "<th>%8</th></tr></thead>\n<tbody>\n")
            .arg(DayReport::tr("Voided sales"),
                 s.voided == 1 ? DayReport::tr("1 sale was voided: not in the figures above nor "
                                               "in the cash taken.")
                               : DayReport::tr("%1 sales were voided: not in the figures above "
                                               "nor in the cash taken.")
                                     .arg(s.voided),
                 DayReport::tr("Sale"), DayReport::tr("Time"), DayReport::tr("Voided"),
                 DayReport::tr("Reason"), DayReport::tr("Items"), DayReport::tr("Tender"));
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

// The format in force on this thread. PageCurrency objects nest: each points this at its own
// format and puts the outer one back when it is destroyed. While it is null, pageAmount uses its
// dollar form.
thread_local const MoneyFormat* pageFormat = nullptr;

} // namespace

// An ISO code that Currency::find does not know falls back to MoneyFormat's default currency,
// formatted for the system's QLocale.
PageCurrency::PageCurrency(const QString& isoCode)
    : format_(Currency::find(isoCode).value_or(MoneyFormat().currency()), QLocale())
    , outer_(pageFormat) {
    pageFormat = &format_;
}

PageCurrency::~PageCurrency() {
    pageFormat = outer_;
}

// With a format in force (and not originalForm), the amount is formatted, escaped, and every space
// and no-break space becomes &nbsp; so it does not wrap. Otherwise the amount is padded to two
// decimals with a "$" before it. Examples: "5" becomes "$&nbsp;5.00", and "5.5" becomes
// "$&nbsp;5.50".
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

// The second argument is the disambiguation for translators. With no translation loaded, tr()
// returns "en".
QString pageLanguage() {
    // The translation names its language; without one the pages are in English.
    return DayReport::tr("en", "the language of the pages, as <html lang> names it: de, fr, es");
}

// English uses the C locale with a fixed pattern, such as "Sunday 13 December 2026". Other
// languages use that language's long date format.
QString pageDate(QDate date) {
    const QString language = pageLanguage();
    if (language == u"en")
        return QLocale::c().toString(date, QStringLiteral("dddd d MMMM yyyy"));
    return QLocale(language).toString(date, QLocale::LongFormat);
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

// The PageCurrency lives for the whole call, so every pageAmount below uses the record's currency,
// or USD when the record names none. The page runs in this order: the head, the part and close
// notes, the figures (or the read error), the damaged lines, and the footer.
QString dayReportHtml(const DayName& day, const SalesDay& record, const QString& recordPath) {
    const PageCurrency currency(record.currency.value_or(QStringLiteral("USD")));
    const QString dayText = day.text();
    const QString dayLong = pageDate(day.date);
    QString html;
    // All four placeholders are filled in one arg() call. %3 puts FinalMark in the head, before
    // the style, so pageIsFinal finds it within its first 4096 bytes. It is there only when the
    // record has a close.
    html +=
        QStringLiteral(
            "<!DOCTYPE html>\n<html lang=\"%4\">\n<head>\n<meta charset=\"utf-8\">\n%3"
            "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
            "style-src 'unsafe-inline'\">\n<title>%1</title>\n<style>\n"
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
            "</style>\n</head>\n<body>\n<h1>%2</h1>\n")
            .arg(escaped(DayReport::tr("Tillwick: sales of %1").arg(dayText)),
                 escaped(DayReport::tr("Sales of %1").arg(dayLong)),
                 record.close ? QString::fromLatin1(DayFiles::FinalMark) + u'\n' : QString(),
                 pageLanguage());
    // The part note explains a date's later day; part 2 has its own wording.
    if (day.part > 1)
        html += QStringLiteral("<p id=\"part\">%1</p>\n")
                    .arg(day.part == 2
                             ? DayReport::tr("The day opened second on this date (an earlier one "
                                             "was closed): its name is %1.")
                                   .arg(dayText)
                             : DayReport::tr("The day opened as number %1 on this date (an "
                                             "earlier one was closed): its name is %2.")
                                   .arg(QString::number(day.part), dayText));
    // The closing date and time, both taken from the close line's own time.
    if (record.close)
        html +=
            QStringLiteral("<p id=\"final\" class=\"final\">%1</p>\n")
                .arg(DayReport::tr("Closed on %1 at %2: this page is final.")
                         .arg(escaped(record.close->time.toString(QStringLiteral("yyyy-MM-dd"))),
                              timeOf(record.close->time)));

    // When the record could not be read, the page shows only the error, with no figures, drawer or
    // sale sections.
    if (!record.error.isEmpty()) {
        html += QStringLiteral("<p>%1</p>\n")
                    .arg(DayReport::tr("The sales record %1 could not be read: %2.")
                             .arg(escaped(QDir::toNativeSeparators(recordPath)),
                                  escaped(record.error)));
    } else {
        const DaySummary s = summarize(record);
        // Three cases: no sales at all; some completed sales; or sales with none completed.
        if (record.sales.empty())
            html += QStringLiteral("<p id=\"no-sales\">%1</p>\n")
                        .arg(DayReport::tr("No sales were recorded on this day."));
        else if (s.sales > 0)
            html += takingsHtml(s);
        else
            html += QStringLiteral("<p id=\"none-completed\">%1</p>\n")
                        .arg(DayReport::tr("No sale was completed on this day."));
        // Built first so that they can sit in the drawer's right column, or stand alone when there
        // is no drawer section.
        const QString voided = paidShortHtml(record.sales, s) + voidedHtml(record.sales, s);
        // The drawer section is shown when there are drawer moves, a close, completed sales or
        // voids.
        if (!record.drawer.empty() || record.close || s.sales > 0 || s.voided > 0)
            html += drawerHtml(day.date, record, s, voided);
        else
            html += voided;
        html += notCountedHtml(record.sales, s);
    }

    if (!record.damaged.empty()) {
        const std::size_t damaged = record.damaged.size();
        html += QStringLiteral("<h2>%1</h2>\n<p id=\"damaged\">%2</p>\n<ul class=\"foot\">\n")
                    .arg(DayReport::tr("Damaged lines"),
                         damaged == 1 ? DayReport::tr("1 line of the record could not be read and "
                                                      "is left out above:")
                                      : DayReport::tr("%1 lines of the record could not be read "
                                                      "and are left out above:")
                                            .arg(damaged));
        // Each damaged line shows its number, its reason and its raw text, all escaped.
        for (const DamagedLine& line : record.damaged)
            html +=
                QStringLiteral("<li>%1: <code>%2</code></li>\n")
                    .arg(
                        escaped(
                            DayReport::tr("line %1: %2").arg(QString::number(line.line), line.why)),
                        escaped(line.text));
        html += QStringLiteral("</ul>\n");
    }
    // The footer carries the current time, so two renderings of the same record differ in this
    // line.
    html += QStringLiteral("<p class=\"foot\">%1</p>\n</body>\n</html>\n")
                .arg(DayReport::tr("From the sales record %1, read %2.")
                         .arg(escaped(QDir::toNativeSeparators(recordPath)),
                              escaped(timeText(QDateTime::currentDateTime()))));
    return html;
}

// A record that lstat reports as missing gives noDay and an error, without writing a page. Other
// stat failures go on to readSalesDay. A page is final when the record has a close and no read
// error, and a final page that is already there is kept. The page is written through AtomicFile;
// any failure in open, write or commit leaves its errorString in the result.
WrittenReport writeDayPage(const DayFiles& days, const DayName& day) {
    files::FileSystem& fileSystem = days.fileSystem();
    const QString recordPath = days.recordPath(day);
    WrittenReport written;
    written.path = days.pagePath(day);
    struct stat status {};
    if (fileSystem.statLink(QFile::encodeName(recordPath).constData(), &status) < 0 &&
        errno == ENOENT) {
        written.noDay = true;
        written.error = DayReport::tr("the sales record holds no day %1").arg(day.text());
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
        written.error = DayReport::tr("the folder %1 could not be created")
                            .arg(QDir::toNativeSeparators(days.folder()));
        return written;
    }
    const QByteArray html = dayReportHtml(day, record, recordPath).toUtf8();
    files::AtomicFile page(written.path, fileSystem);
    if (!page.open() || !page.write(html.constData(), html.size()) || !page.commit())
        written.error = page.errorString();
    return written;
}

// With zero or one day on the date, only that day's page is written; a date with no day asks for
// part 1 and so gives noDay. With several days, each page is written and the first error stops the
// work before the date's span page is written.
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
