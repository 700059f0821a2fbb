// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaleShapes.h"
#include "TestFiles.h"
#include "sales/SalesCsv.h"
#include "sales/SalesLog.h"
#include "sales/SpanReport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using namespace tillwick;
using namespace tillwick::sales;
using test::contents;
using test::money;
using test::saleShape;

namespace {

// saleShape(0): total 7.54 with 0.56 tax, tender 6.79 after its coupons; saleShape(1): 12, no tax.
QDateTime at(int day, int hour, int minute = 0) {
    // Builds a time on the given day of the test month at a fixed offset of one hour ahead of UTC,
    // the same +01:00 offset as the rows written by hand below, so logged and hand-written rows
    // fall on the same local days.
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute), QTimeZone(3600));
}

} // namespace

// A week of the record: ordinary days, a day with an unfinished sale, a day with a void, a float,
// a pay in and out and a close, a second day opened on the same date after that close, days
// either side of the span, and files that are not days.
class TestSpanReport : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    // The span is inclusive at both ends: its first day yields a row. The record also holds a day
    // just before from and one just after to, so both bounds are exercised.
    const QDate from{2026, 3, 9}, to{2026, 3, 14};

    // Opens a new SalesLog on the folder for each sale, so every sale goes through the log's own
    // file naming. QVERIFY2 returns only from this helper, so a failed append is recorded with the
    // log's error and the caller carries on.
    void append(const EndedSale& sale, const QDateTime& when, SaleEnd end = SaleEnd::Completed) {
        SalesLog log(folder.path());
        QVERIFY2(log.append(sale, when, end).ok(), qPrintable(log.lastError()));
    }
    // Appends raw bytes to a file in the folder, bypassing the log. This plants hand-written rows
    // after what the log wrote, and makes files that must not be read as days.
    void add(const QString& name, const QByteArray& lines) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
        QCOMPARE(file.write(lines), lines.size());
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        append(saleShape(1), at(8, 12)); // before the span
        append(saleShape(0), at(9, 10, 30));
        append(saleShape(1), at(9, 11));
        append(saleShape(0), at(10, 9));
        // An unfinished sale is not counted: the second day's row expects one sale, and the span's
        // notCounted expects one.
        append(saleShape(1), at(10, 17), SaleEnd::Unfinished);
        // Sale 2 rung up by mistake and voided; 20 in the drawer at the start, 5 put in, 4.50
        // taken out for ice: 20 + 6.79 + 5 - 4.50 = 27.29 expected, 27 counted.
        append(saleShape(0), at(11, 9));
        // This is the sale the void row below cancels: that row carries sale number 2 and -12, the
        // total of saleShape(1), one minute later.
        append(saleShape(1), at(11, 9, 5));
        // The close row carries the expected 27.29 and the counted 27, so the day's over or short
        // is 27 - 27.29 = -0.29.
        add(QStringLiteral("sales-2026-03-11.csv"),
            "0,float,,,,20,,,,,2026-03-11T08:55:00+01:00,\r\n"
            "2,void,,,,,,-12,,,2026-03-11T09:06:00+01:00,rung up twice\r\n"
            "0,payin,,,,5,,,,,2026-03-11T10:00:00+01:00,change from the bank\r\n"
            "0,payout,,,,4.5,,,,,2026-03-11T11:00:00+01:00,ice\r\n"
            "0,close,,27.29,,27,,,,,2026-03-11T18:00:00+01:00,20x1 5x1 1x2\r\n");
        // The day opened after that close on the same date.
        {
            // The log writes into a folder of its own, so its day file for that date is new.
            // Copying it in under the -2 suffix makes it the second day opened on the date, read
            // as part 2.
            QTemporaryDir other;
            SalesLog log(other.path());
            QVERIFY(log.append(saleShape(1), at(11, 19)).ok());
            QVERIFY(QFile::copy(other.filePath(QStringLiteral("sales-2026-03-11.csv")),
                                folder.filePath(QStringLiteral("sales-2026-03-11-2.csv"))));
        }
        append(saleShape(0), at(15, 10)); // after the span
        // Each name gets a copy of a real day file, so any of them read as a day would add sales
        // and rows. The names are a backup suffix, an unpadded month, a part 1, a zero-padded
        // part, an impossible date and another prefix. The span expects four rows, and the later
        // span holding only these files expects none.
        for (const char* notADay :
             {"sales-2026-03-12.csv.bak", "sales-2026-3-12.csv", "sales-2026-03-12-1.csv",
              "sales-2026-03-12-02.csv", "sales-2026-02-30.csv", "takings-2026-03-12.html"})
            add(QString::fromLatin1(notADay), contents(folder.filePath("sales-2026-03-09.csv")));
    }

    void eachDayOfTheSpanIsARow_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("part");
        QTest::addColumn<qint64>("sales");
        QTest::addColumn<QString>("gross");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("cash");
        QTest::addColumn<qint64>("voided");
        QTest::addColumn<QString>("overShort"); // empty: not closed
        // clang-format off
        QTest::newRow("two sales")        << 0 << QDate(2026, 3, 9) << 1 << qint64(2) << "19.54" << "0.56" << "18.79" << qint64(0) << "";
        // Only the completed saleShape(0) is summed; the unfinished 12 shows in neither gross nor
        // cash.
        QTest::newRow("one unfinished")   << 1 << QDate(2026, 3, 10) << 1 << qint64(1) << "7.54" << "0.56" << "6.79" << qint64(0) << "";
        // The voided 12 leaves only saleShape(0) in the figures and counts once in voided; the
        // close gives -0.29.
        QTest::newRow("a void, a close")  << 2 << QDate(2026, 3, 11) << 1 << qint64(1) << "7.54" << "0.56" << "6.79" << qint64(1) << "-0.29";
        // The same date comes again as part 2, after part 1, holding the one sale logged after the
        // close.
        QTest::newRow("the day after it") << 3 << QDate(2026, 3, 11) << 2 << qint64(1) << "12" << "0" << "12" << qint64(0) << "";
        // clang-format on
    }
    void eachDayOfTheSpanIsARow() {
        QFETCH(int, row);
        QFETCH(QDate, date);
        QFETCH(int, part);
        QFETCH(qint64, sales);
        QFETCH(QString, gross);
        QFETCH(QString, tax);
        QFETCH(QString, cash);
        QFETCH(qint64, voided);
        QFETCH(QString, overShort);
        // The whole span is summarized again for each data row; rows come in date order and,
        // within a date, in part order.
        const SpanSummary span = summarizeSpan(folder.path(), from, to);
        QCOMPARE(span.days.size(), std::size_t(4));
        const SpanSummary::Day& day = span.days[std::size_t(row)];
        QCOMPARE(day.date, date);
        QCOMPARE(day.part, part);
        QVERIFY(day.error.isEmpty());
        QCOMPARE(day.damaged, 0);
        QCOMPARE(day.figures.sales, sales);
        QCOMPARE(day.figures.gross.text(), gross);
        QCOMPARE(day.figures.tax.text(), tax);
        QCOMPARE(day.figures.cash.text(), cash);
        QCOMPARE(day.figures.voided, voided);
        // overShort is optional and absent on a day with no close, which the data marks with an
        // empty text.
        QCOMPARE(day.figures.overShort ? day.figures.overShort->text() : QString(), overShort);
    }

    // These are the sums of the four rows: 2 + 1 + 1 + 1 = 5 sales; 19.54 + 7.54 + 7.54 + 12 =
    // 46.62 gross; 3 x 0.56 = 1.68 tax; 18.79 + 6.79 + 6.79 + 12 = 44.37 cash. The one unfinished
    // sale is notCounted, and the one close makes the only closed day.
    void theSpanSumsItsDaysAndTheirItems() {
        const SpanSummary span = summarizeSpan(folder.path(), from, to);
        QCOMPARE(span.sales, 5);
        QCOMPARE(span.gross.text(), QStringLiteral("46.62"));
        QCOMPARE(span.tax.text(), QStringLiteral("1.68"));
        QCOMPARE(span.cash.text(), QStringLiteral("44.37"));
        QCOMPARE(span.voided, 1);
        QCOMPARE(span.notCounted, 1);
        QCOMPARE(span.closedDays, 1);
        QCOMPARE(span.overShort.text(), QStringLiteral("-0.29"));
        // Neither the voided nor the unfinished sale sold anything.
        QStringList items;
        for (const DaySummary::ItemTotal& item : span.items)
            items << QStringLiteral("%1 x%2 %3")
                         .arg(item.name)
                         .arg(item.units)
                         .arg(item.money.text());
        // The expected list runs from the most money to the least. Names with quotes, a comma, a
        // non-ASCII letter and a leading = come back as raw text, unescaped. Gâteau x2 is
        // saleShape(1) on two days.
        QCOMPARE(items, QStringList({"Gâteau x2 24", "Bread, \"sourdough\" x3 10.5", "Milk x3 7.47",
                                     "=1+1 x3 2.97"}));

        // A span of one day, and spans with no day in them.
        QCOMPARE(summarizeSpan(folder.path(), QDate(2026, 3, 8), QDate(2026, 3, 8)).days.size(),
                 std::size_t(1));
        // In this span only files that are not days carry its dates, so it has no rows.
        QVERIFY(summarizeSpan(folder.path(), QDate(2026, 3, 12), QDate(2026, 3, 14)).days.empty());
        // A folder that does not exist gives no days and no error.
        const SpanSummary none = summarizeSpan(folder.filePath(QStringLiteral("none")), from, to);
        QVERIFY(none.days.empty());
        QVERIFY(none.error.isEmpty());
    }

    void thePageIsWrittenBesideTheRecord() {
        // The page goes into the record's folder, named after the span's two dates.
        const WrittenReport written = writeSpanReport(folder.path(), from, to);
        QVERIFY2(written.error.isEmpty(), qPrintable(written.error));
        QCOMPARE(written.path,
                 folder.filePath(QStringLiteral("takings-2026-03-09..2026-03-14.html")));
        const QString page = QString::fromUtf8(contents(written.path));
        // Checks the heading, a weekday, the label of a second day, a short and a not-closed cell,
        // the span's gross, quotes escaped for HTML and a print stylesheet.
        for (const char* shown :
             {"<h1>Sales of 2026-03-09 to 2026-03-14</h1>", "<th scope=\"row\">Mon 2026-03-09",
              "Wed 2026-03-11 (2nd day)", "<td class=\"n short\">$&nbsp;0.29 short</td>",
              "<td class=\"n\">not closed</td>", "<td class=\"n\">$&nbsp;46.62</td>",
              "<td>Bread, &quot;sourdough&quot;</td>", "@media print"})
            QVERIFY2(page.contains(QString::fromUtf8(shown)), shown);
        QVERIFY(!page.contains(QStringLiteral("<script")));

        // The rows of an over and an even day.
        for (const auto& [counted, shown] :
             {std::pair{"27.5", "$&nbsp;0.21 over"}, std::pair{"27.29", "even"}}) {
            // Each case patches a copy of the closed day in a folder of its own. Counting 27.5
            // gives 27.5 - 27.29 = 0.21 over; counting 27.29 equals the expected amount and shows
            // as even.
            QTemporaryDir one;
            QVERIFY(QFile::copy(folder.filePath(QStringLiteral("sales-2026-03-11.csv")),
                                one.filePath(QStringLiteral("sales-2026-03-11.csv"))));
            QFile file(one.filePath(QStringLiteral("sales-2026-03-11.csv")));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QByteArray bytes = file.readAll();
            // Among the day's rows, ",27,,,,," matches only the counted field of the close row.
            bytes.replace(",27,,,,,", QByteArray(",") + counted + ",,,,,");
            // Truncates before writing the whole text back, since the patched text can be longer
            // or shorter than the file.
            QVERIFY(file.resize(0));
            QCOMPARE(file.write(bytes), bytes.size());
            file.close();
            const SpanSummary span = summarizeSpan(one.path(), from, to);
            // The page is made from the summary with spanReportHtml, without writing a file.
            QVERIFY(
                spanReportHtml(span, one.path())
                    .contains(
                        QStringLiteral("<td class=\"n\">%1</td>").arg(QString::fromLatin1(shown))));
        }
    }
};

// Runs the tests under a QCoreApplication; nothing here shows a widget.
QTEST_GUILESS_MAIN(TestSpanReport)
#include "tst_spanreport.moc"
