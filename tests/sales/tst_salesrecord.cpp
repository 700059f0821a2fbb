// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaleShapes.h"
#include "TestFiles.h"
#include "sales/DayBook.h"
#include "sales/DayReport.h"
#include "sales/SalesCsv.h"
#include "sales/SalesDay.h"
#include "sales/SalesLog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tillwick;
using namespace tillwick::sales;
using test::contents;
using test::earlierFormSale;
using test::money;
using test::put;
using test::ringUpShape;
using test::saleShape;
using test::saleTime;

namespace {

const QByteArray Header = QByteArray(HeaderLine) + "\r\n";
const QByteArray OldHeader = QByteArray(OldHeaderLine) + "\r\n";

// The file system of the machine, but one write fails after writing part of its bytes, as a disk
// that fills up does.
class FailingWrite : public files::FileSystem {
public:
    int failAt = -1; // the write call that fails, counted from 0
    int writes = 0;
    ssize_t writeSome(int fd, const void* data, size_t size) override {
        if (writes++ != failAt)
            return FileSystem::writeSome(fd, data, size);
        [[maybe_unused]] const ssize_t part = FileSystem::writeSome(fd, data, size / 2);
        errno = ENOSPC;
        return -1;
    }
};

QList<QByteArray> linesOf(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines)
        line.chop(line.endsWith('\r') ? 1 : 0);
    return lines;
}

// What keeps a page from printing well: a row of column headings outside a <thead> (it would not
// be repeated on the next sheet), or a paper size forced on the printer. Empty when nothing does.
QString printFault(const QString& html) {
    for (qsizetype at = html.indexOf(u"<tr><th>"); at >= 0; at = html.indexOf(u"<tr><th>", at + 1))
        if (!QStringView(html).first(at).endsWith(u"<thead>"))
            return QStringLiteral("headings not in a <thead>: ") + html.mid(at, 40);
    const QRegularExpression pageRule(QStringLiteral("@page\\{[^}]*\\bsize\\s*:"));
    if (html.contains(pageRule))
        return QStringLiteral("a paper size is forced");
    return {};
}

// The real file system, but flushing a file to disk fails.
class FailingFlush : public files::FileSystem {
public:
    int syncFile(int) override {
        errno = EIO;
        return -1;
    }
};

} // namespace

class TestSalesRecord : public QObject {
    Q_OBJECT

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        log_ = std::make_unique<SalesLog>(dir_->path());
        log_->setClock([this] { return now_; });
        now_ = saleTime();
        path_ = log_->days().recordPath({saleTime().date()});
    }

    void salesReadBackExactlyAndNumberUpWithinTheDay();
    void linesAreRfc4180WithNamesSafeFromFormulas();
    void namesReadBackExactlyAndNeverStartAFormula_data();
    void namesReadBackExactlyAndNeverStartAFormula();
    void eachStepIsALineAndPaidStandsOnlyForTheFinalTender();
    void aSaleEndedWithoutNewIsUnfinishedAndNotCash();
    void aSaleLeftOpenIsClosedAsInterruptedAtTheNextStart();
    void theEarlierFilesMoveIntoTheRecordsFolder();
    void aLineCutShortIsSkippedAndTheNextSaleStartsOnANewLine();
    void damagedRecordsAreCountedAndTheRestRead_data();
    void damagedRecordsAreCountedAndTheRestRead();
    void aRecordThatCannotBeWrittenSaysWhyAndKeepsEarlierSales();
    void aStepThatCannotBeWrittenIsTakenOffAndTheSaleGoesOn();
    void killsMidSaleLoseNoStepWrittenAndCountNothingTwice();
    void thePageHoldsTheFiguresOfTheDay();
    void thePageOfADayWithoutSalesSaysSo();
    void aPageThatCannotBeReplacedStaysAsItWas();
    void theDrawerAddsUpAndTheCloseSaysOverOrShort_data();
    void theDrawerAddsUpAndTheCloseSaysOverOrShort();
    void theBooksRefuseWhatCannotBeDoneAndChangeNothing_data();
    void theBooksRefuseWhatCannotBeDoneAndChangeNothing();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<SalesLog> log_;
    QString path_;
    QDateTime now_;
};

void TestSalesRecord::salesReadBackExactlyAndNumberUpWithinTheDay() {
    EndedSale odd = saleShape(0);
    odd.items.push_back({QStringLiteral("'quoted' start"), money("1.0692")});
    odd.items.push_back({QStringLiteral(" spaced "), money("-0.5")});
    for (int i = 0; i < 3; ++i) {
        const auto appended = log_->append(i == 0 ? odd : saleShape(i), saleTime(9 + i));
        QVERIFY2(appended.ok(), qPrintable(appended.error));
        QCOMPARE(appended.number, i + 1);
    }
    // The next day starts again at 1, in its own file.
    const QDateTime tomorrow = saleTime().addDays(1);
    QCOMPARE(log_->append(saleShape(1), tomorrow).number, 1);
    QVERIFY(QFile::exists(log_->days().recordPath({tomorrow.date()})));

    const SalesDay day = readSalesDay(path_);
    QVERIFY(day.damaged.empty());
    QCOMPARE(day.sales.size(), 3u);
    QCOMPARE(day.sales[0].sale, odd);
    QCOMPARE(day.sales[1].sale, saleShape(1));
    QCOMPARE(day.sales[2].sale, saleShape(2));
    QCOMPARE(day.sales[2].number, 3);
    QCOMPARE(day.sales[2].time, saleTime(11));
    QCOMPARE(day.sales[2].time.offsetFromUtc(), 3600);
}

// The exact bytes, as a spreadsheet or Python's csv module reads them.
void TestSalesRecord::linesAreRfc4180WithNamesSafeFromFormulas() {
    EndedSale sale;
    sale.items = {{QStringLiteral("@SUM(A1)"), money("1")},
                  {QStringLiteral("-2+3"), money("2.5")},
                  {QStringLiteral("two\nlines"), money("0.1")}};
    sale.taxPercent = money("8.25");
    sale.total = money("3.9");
    sale.coupons = {money("-0.5")};
    sale.tender = money("3.4");
    QVERIFY(log_->append(sale, saleTime(14, 5)).ok());
    const QByteArray time = "2026-03-14T14:05:05+01:00";
    // 1 and 3.5 at 8.25% are 1.08 and 3.79.
    QCOMPARE(contents(path_), Header + "1,item,%40SUM(A1),1,8.25,1.08,,,,," + time + ",\r\n" +
                                  "1,item,%2D2%2B3,2.5,8.25,3.79,,,,," + time + ",\r\n" +
                                  "1,item,two%0Alines,0.1,8.25,3.9,,,,," + time + ",\r\n" +
                                  "1,tender,,,8.25,3.9,,,,," + time + ",\r\n" +
                                  "1,coupon,,,,,-0.5,,,," + time + ",\r\n" +
                                  "1,sale,,,8.25,3.9,,3.4,,," + time + ",\r\n");
    QCOMPARE(readSalesDay(path_).sales.at(0).sale, sale);

    RecordLine bread;
    bread.sale = 7;
    bread.name = QStringLiteral("Bread, \"sourdough\"");
    bread.price = money("3.5");
    bread.taxPercent = money("8");
    bread.total = money("6.47");
    bread.time = saleTime();
    QCOMPARE(lineText(bread),
             "7,item,\"Bread, \"\"sourdough\"\"\",3.5,8,6.47,,,,,2026-03-14T10:30:05+01:00,\r\n");

    // The earlier form: an apostrophe in front of a formula, a line break written as a blank.
    put(path_, OldHeader + "1,item,'@SUM(A1),1,,,,,,," + time + "\r\n" + "1,item,'-2+3,2.5,,,,,,," +
                   time + "\r\n" + "1,item,two lines,0.1,,,,,,," + time + "\r\n" +
                   "1,coupon,,,,,-0.5,,,," + time + "\r\n" + "1,sale,,,8.25,3.9,,3.4,,," + time +
                   "\r\n");
    sale.items[2].name = QStringLiteral("two lines");
    const SalesDay earlier = readSalesDay(path_);
    QCOMPARE(earlier.sales.at(0).sale.items.at(1).name, "-2+3");
    QCOMPARE(earlier.sales.at(0).sale, sale);
    QCOMPARE(earlier.sales.at(0).state, SaleState::Completed);
}

void TestSalesRecord::namesReadBackExactlyAndNeverStartAFormula_data() {
    QTest::addColumn<QString>("name");
    // clang-format off
    QTest::newRow("formula: equals") << QStringLiteral("=1+1");
    QTest::newRow("formula: plus") << QStringLiteral("+SUM(A1:A9)");
    QTest::newRow("formula: minus") << QStringLiteral("-2+3");
    QTest::newRow("formula: at") << QStringLiteral("@cmd");
    QTest::newRow("formula: after a comma") << QStringLiteral("Tea,=HYPERLINK(\"x\")");
    QTest::newRow("formula: after a semicolon") << QStringLiteral("Tea;=1;+2;-3;@4");
    QTest::newRow("formula: after a tab") << QStringLiteral("Tea\t=1");
    QTest::newRow("formula: after a line break") << QStringLiteral("Tea\r\n=1\n+2");
    QTest::newRow("formula: after a quote") << QStringLiteral("\"=1\" \"-2\"");
    QTest::newRow("formula: after a blank") << QStringLiteral("Tea =1 +2");
    QTest::newRow("formula: after a letter") << QStringLiteral("a=1a+2a-3a@4");
    QTest::newRow("escape: a percent") << QStringLiteral("100% juice, %3D not an escape");
    QTest::newRow("text: apostrophe first") << QStringLiteral("'quoted' start");
    QTest::newRow("text: blanks at both ends and inside") << QStringLiteral("  two  blanks  ");
    QTest::newRow("text: accents and beyond") << QStringLiteral("Gâteau 日本 🍰");
    QTest::newRow("text: control characters") << QStringLiteral("a\x01" "b\x7f" "c\u0085d");
    QTest::newRow("text: HTML") << QStringLiteral("<b>Jam & \"Scones\"</b>");
    QTest::newRow("text: empty") << QString();
    // clang-format on
}

// Whatever character a spreadsheet splits a line on, no cell that begins inside a name begins a
// formula; the record reads the name back exactly, and the page shows it exactly.
void TestSalesRecord::namesReadBackExactlyAndNeverStartAFormula() {
    QFETCH(QString, name);
    QVERIFY(log_->itemRungUp(name, money("1.5"), money("0"), money("1.5")));
    QVERIFY(log_->itemRungUp(name, money("1.5"), money("0"), money("3")));
    QVERIFY(log_->itemDeleted(name, money("1.5"), money("0"), money("1.5")));
    EndedSale sale;
    sale.items = {{name, money("1.5")}};
    sale.total = sale.tender = money("1.5");
    QVERIFY(log_->saleEnded(sale, SaleEnd::Unfinished));

    const QByteArray bytes = contents(path_);
    const QList<QByteArray> lines = linesOf(bytes);
    QCOMPARE(lines.size(), 5); // the header, three steps and the closing line
    for (const QByteArray& line : lines.mid(1, 3)) {
        // The name's field: from the second comma to the first comma after it outside quotes.
        const qsizetype from = line.indexOf(',', line.indexOf(',') + 1) + 1;
        qsizetype to = from;
        for (bool quoted = false; to < line.size() && (quoted || line[to] != ','); ++to)
            quoted = line[to] == '"' ? !quoted : quoted;
        for (char separator : line) {
            qsizetype start = 0;
            for (const QByteArray& cell : line.split(separator)) {
                const char first = cell.isEmpty() ? ' ' : cell.front();
                QVERIFY2(start < from || start >= to ||
                             (first != '=' && first != '+' && first != '-' && first != '@' &&
                              uchar(first) >= 0x20 && uchar(first) != 0x7f),
                         qPrintable(QStringLiteral("split on byte %1: %2")
                                        .arg(int(uchar(separator)))
                                        .arg(QString::fromUtf8(cell))));
                start += cell.size() + 1;
            }
        }
    }
    const SalesDay day = readSalesDay(path_);
    QVERIFY(day.damaged.empty());
    QCOMPARE(day.sales.size(), 1u);
    QCOMPARE(day.sales[0].sale.items, sale.items);
    QCOMPARE(escapedText(name).isEmpty(), name.isEmpty());
    QCOMPARE(unescapedText(escapedText(name)), name);
    QVERIFY(
        dayReportHtml({saleTime().date()}, day, path_)
            .contains(QStringLiteral("<span class=\"name\">%1</span>").arg(name.toHtmlEscaped())));
}

// A sale through every step; the closing line alone puts an amount in the tender column, and an
// amount paid stands only for the tender it was paid against.
void TestSalesRecord::eachStepIsALineAndPaidStandsOnlyForTheFinalTender() {
    QVERIFY(log_->itemRungUp("Milk", money("2.49"), money("8"), money("2.69")));
    QVERIFY(log_->itemRungUp("Tea", money("1"), money("8"), money("3.77")));
    QVERIFY(log_->itemRungUp("Milk", money("2.49"), money("8"), money("6.46")));
    QVERIFY(log_->itemDeleted("Milk", money("2.49"), money("8"), money("3.77")));
    QVERIFY(log_->tendered(money("8"), money("3.77")));
    QVERIFY(log_->couponTaken(money("-0.5")));
    QVERIFY(log_->paymentTaken(money("10"), money("6.73")));
    // A coupon after the change: the tender changes, and the amount paid no longer stands.
    QVERIFY(log_->couponTaken(money("-0.5")));
    QCOMPARE(log_->openSale(), 1);

    // Before the end the sale reads as open, with its lines, and counts for nothing.
    SalesDay day = readSalesDay(path_);
    QCOMPARE(day.sales.size(), 1u);
    QCOMPARE(day.sales[0].state, SaleState::Open);
    QCOMPARE(day.sales[0].sale.tender, money("2.77"));
    QVERIFY(!day.sales[0].sale.paid);
    QCOMPARE(summarize(day.sales).sales, 0);
    QCOMPARE(summarize(day.sales).open, 1);

    EndedSale sale;
    sale.items = {{"Milk", money("2.49")}, {"Tea", money("1")}};
    sale.taxPercent = money("8");
    sale.total = money("3.77");
    sale.coupons = {money("-0.5"), money("-0.5")};
    sale.tender = money("2.77");
    QVERIFY(log_->saleEnded(sale, SaleEnd::Completed));
    QCOMPARE(log_->openSale(), 0);

    QStringList kinds;
    for (const QByteArray& line : linesOf(contents(path_)).mid(1)) {
        const QList<QByteArray> fields = line.split(',');
        QCOMPARE(fields.size(), ColumnCount);
        kinds.append(QString::fromLatin1(fields[1]));
        QCOMPARE(fields[7].isEmpty(), fields[1] != "sale"); // the tender column
    }
    QCOMPARE(kinds, QStringList({"item", "item", "item", "delete", "tender", "coupon", "paid",
                                 "coupon", "sale"}));
    day = readSalesDay(path_);
    QCOMPARE(day.sales.size(), 1u);
    QCOMPARE(day.sales[0].state, SaleState::Completed);
    QCOMPARE(day.sales[0].sale, sale);
    QCOMPARE(summarize(day.sales).cash, money("2.77"));

    // The next sale starts afresh with the next number.
    QVERIFY(log_->itemRungUp("Tea", money("1"), money("8"), money("1.08")));
    QCOMPARE(log_->openSale(), 2);
}

void TestSalesRecord::aSaleEndedWithoutNewIsUnfinishedAndNotCash() {
    QVERIFY(ringUpShape(*log_, 1));
    QVERIFY(log_->itemRungUp("Milk", money("2.49"), money("8"), money("2.69")));
    QVERIFY(log_->tendered(money("8"), money("2.69")));
    QVERIFY(log_->paymentTaken(money("5"), money("2.31")));
    EndedSale sale;
    sale.items = {{"Milk", money("2.49")}};
    sale.taxPercent = money("8");
    sale.total = sale.tender = money("2.69");
    sale.paid = money("5");
    sale.change = money("2.31");
    QVERIFY(log_->saleEnded(sale, SaleEnd::Unfinished));
    // Tax and total as they stood; no tender, so the tender column sums to the cash taken.
    QVERIFY(contents(path_).endsWith("2,unfinished,,,8,2.69,,,,,2026-03-14T10:30:05+01:00,\r\n"));

    const SalesDay day = readSalesDay(path_);
    QCOMPARE(day.sales.size(), 2u);
    QCOMPARE(day.sales[1].state, SaleState::Unfinished);
    QCOMPARE(day.sales[1].sale.items, sale.items);
    QCOMPARE(day.sales[1].sale.total, money("2.69"));
    const DaySummary summary = summarize(day.sales);
    QCOMPARE(summary.sales, 1);
    QCOMPARE(summary.unfinished, 1);
    QCOMPARE(summary.cash, money("12"));
    QCOMPARE(summary.gross, money("12"));
    QCOMPARE(summary.items.size(), 1u); // Gâteau only
}

// A kill or a power cut in the middle of a sale leaves it open; the next start closes it, once,
// with the lines and the tax and total it had, in the file it was started in.
void TestSalesRecord::aSaleLeftOpenIsClosedAsInterruptedAtTheNextStart() {
    const QString yesterday = log_->days().recordPath({saleTime().date().addDays(-1)});
    {
        SalesLog before(dir_->path());
        before.setClock([] { return saleTime(23, 59).addDays(-1); });
        QVERIFY(ringUpShape(before, 1));
        QVERIFY(before.itemRungUp("Milk", money("2.49"), money("8"), money("2.69")));
        QVERIFY(before.itemRungUp("Tea", money("1"), money("8"), money("3.77")));
        // Past midnight the sale goes on in the file of its first step.
        before.setClock([] { return saleTime(0, 1); });
        QVERIFY(before.itemDeleted("Milk", money("2.49"), money("8"), money("1.08")));
    } // the log goes without the sale's end, as in a kill
    QVERIFY(!QFile::exists(path_));
    QCOMPARE(readSalesDay(yesterday).sales.back().state, SaleState::Open);

    QCOMPARE(log_->closeInterrupted(), 1);
    QCOMPARE(log_->closeInterrupted(), 0); // closed once
    const SalesDay day = readSalesDay(yesterday);
    QVERIFY(day.damaged.empty());
    QCOMPARE(day.sales.size(), 2u);
    QCOMPARE(day.sales[1].number, 2);
    QCOMPARE(day.sales[1].state, SaleState::Interrupted);
    QCOMPARE(day.sales[1].sale.items, (std::vector<EndedSale::Item>{{"Tea", money("1")}}));
    QCOMPARE(day.sales[1].sale.total, money("1.08"));
    QCOMPARE(day.sales[1].time, saleTime(0, 1)); // its last step; closed at the start
    QVERIFY(
        contents(yesterday).endsWith("2,interrupted,,,8,1.08,,,,,2026-03-14T10:30:05+01:00,\r\n"));
    const DaySummary summary = summarize(day.sales);
    QCOMPARE(summary.sales, 1);
    QCOMPARE(summary.interrupted, 1);
    QCOMPARE(summary.cash, money("12"));

    // The next sale of that day numbers on; so does one rung up today, as that day is not closed.
    QCOMPARE(log_->append(saleShape(1), saleTime(23, 59).addDays(-1)).number, 3);
    QVERIFY(ringUpShape(*log_, 0));
    QCOMPARE(readSalesDay(yesterday).sales.at(3).number, 4);
    QVERIFY(!QFile::exists(path_));
    QCOMPARE(log_->closeInterrupted(), 0);
}

void TestSalesRecord::theEarlierFilesMoveIntoTheRecordsFolder() {
    const QString data = dir_->filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(data));
    SalesLog log(SalesLog::folderIn(data));
    QCOMPARE(log.folder(), data + QStringLiteral("/records"));
    const QByteArray earlier = OldHeader + earlierFormSale(1);
    for (const char* name : {"sales-2026-03-13.csv", "takings-2026-03-13.html",
                             "sales-2026-03-14.csv", "sales-notes.csv", "inventory.ini"})
        put(QDir(data).filePath(QLatin1StringView(name)), earlier);
    QVERIFY(QDir().mkpath(log.folder()));
    const QString taken = QDir(log.folder()).filePath(QStringLiteral("sales-2026-03-14.csv"));
    put(taken, Header);

    const QStringList problems = log.moveEarlierFiles(data);
    QCOMPARE(problems.size(), 1); // never over a file of the record
    QVERIFY2(problems[0].contains(QStringLiteral("sales-2026-03-14.csv stays where it is")),
             qPrintable(problems[0]));
    QCOMPARE(contents(taken), Header);
    QCOMPARE(QDir(data).entryList(QDir::Files),
             QStringList({"inventory.ini", "sales-2026-03-14.csv", "sales-notes.csv"}));
    QCOMPARE(
        QDir(log.folder()).entryList(QDir::Files),
        QStringList({"sales-2026-03-13.csv", "sales-2026-03-14.csv", "takings-2026-03-13.html"}));
    const SalesDay moved = readSalesDay(log.days().recordPath({QDate(2026, 3, 13)}));
    QCOMPARE(moved.sales.size(), 1u);
    QCOMPARE(moved.sales[0].sale, saleShape(0));
    QVERIFY(log.moveEarlierFiles(data).size() == 1);
}

void TestSalesRecord::aLineCutShortIsSkippedAndTheNextSaleStartsOnANewLine() {
    // A record of the earlier form, killed in the middle of its second sale: one item line
    // whole, the next one cut.
    const QByteArray whole = OldHeader + earlierFormSale(1);
    const QByteArray second = earlierFormSale(2);
    const QByteArray cut = second.left(second.indexOf('\n') + 20);
    put(path_, whole + cut);

    const auto appended = log_->append(saleShape(1), saleTime(11));
    QCOMPARE(appended.number, 3); // the cut sale's number is not given again
    const QByteArray third = "3,item,Gâteau,12,0,12,,,,,2026-03-14T11:30:05+01:00,\r\n"
                             "3,sale,,,0,12,,12,,,2026-03-14T11:30:05+01:00,\r\n";
    QCOMPARE(contents(path_), whole + cut + "\r\n" + third);
    SalesDay day = readSalesDay(path_);
    QCOMPARE(day.sales.size(), 2u);
    QCOMPARE(day.sales[0].sale, saleShape(0));
    QCOMPARE(day.sales[1].sale, saleShape(1));
    QCOMPARE(day.damaged.size(), 2u);
    QCOMPARE(day.damaged[0].line, 8); // the whole item line of the cut sale
    QCOMPARE(day.damaged[0].why, "part of sale 2, which has no closing \"sale\" line");
    QCOMPARE(day.damaged[1].line, 9); // cut inside the quoted name
    QCOMPARE(day.damaged[1].why, "broken quotes");

    // A step cut short: the sale stays open with its whole lines, and the next line starts on a
    // line of its own.
    put(path_, Header + third + "4,item,Milk,2.49,8,2.69,,,,,2026-03-14T11:30:05+01:00,\r\n" +
                   "4,item,Tea,1,8,3.77,,,,,2026-03-14T11:3");
    QCOMPARE(log_->closeInterrupted(), 1);
    day = readSalesDay(path_);
    QCOMPARE(day.sales.size(), 2u);
    QCOMPARE(day.sales[1].state, SaleState::Interrupted);
    QCOMPARE(day.sales[1].sale.items, (std::vector<EndedSale::Item>{{"Milk", money("2.49")}}));
    QCOMPARE(day.damaged.size(), 1u);
    QCOMPARE(day.damaged[0].line, 5);
    QCOMPARE(day.damaged[0].why, "no time of sale at the end (cut short?)");
    QCOMPARE(log_->append(saleShape(1), saleTime()).number, 5);
    QCOMPARE(readSalesDay(path_).sales.size(), 3u);

    // A file cut inside its first line holds nothing: it starts again with the header.
    put(path_, Header.left(17));
    QCOMPARE(log_->append(saleShape(1), saleTime(11)).number, 1);
    QCOMPARE(contents(path_), Header + QByteArray(third).replace("3,", "1,"));
}

void TestSalesRecord::damagedRecordsAreCountedAndTheRestRead_data() {
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("sales");
    QTest::addColumn<QList<qsizetype>>("damagedLines");
    QTest::addColumn<QString>("firstWhy");

    const QByteArray t = ",2026-03-14T10:30:05+01:00\r\n";
    const QByteArray item = "1,item,Milk,2.49,,,,,,," + t.mid(1);
    const QByteArray close = "1,sale,,,8,2.69,,2.69,,," + t.mid(1);
    const QByteArray two = "2,item,Tea,1,,,,,,," + t.mid(1) + "2,sale,,,0,1,,1,,," + t.mid(1);
    // The same in the 12-column form.
    const QByteArray n = ",2026-03-14T10:30:05+01:00,\r\n";
    const QByteArray jItem = "1,item,Milk,2.49,8,2.69,,,,," + n.mid(1);
    const QByteArray jClose = "1,sale,,,8,2.69,,2.69,,," + n.mid(1);
    const QByteArray jTwoItem = "2,item,Tea,1,0,1,,,,," + n.mid(1);
    const QByteArray jTwo = jTwoItem + "2,sale,,,0,1,,1,,," + n.mid(1);
    // clang-format off
    QTest::newRow("nominal: a header and two sales") << OldHeader + item + close + two << 2 << QList<qsizetype>{} << "";
    QTest::newRow("nominal: no header, LF line ends") << QByteArray(item + close).replace("\r\n", "\n") << 1 << QList<qsizetype>{} << "";
    QTest::newRow("nominal: empty file") << QByteArray() << 0 << QList<qsizetype>{} << "";
    QTest::newRow("torn: last line cut, no line end") << OldHeader + item + close + two.left(30) << 1 << QList<qsizetype>{4} << "no time of sale at the end (cut short?)";
    QTest::newRow("torn: closing line missing") << OldHeader + item + two << 1 << QList<qsizetype>{2} << "part of sale 1, which has no closing \"sale\" line";
    QTest::newRow("edited: unknown kind") << OldHeader + "1,refund,,,,,,,,," + t.mid(1) + two << 1 << QList<qsizetype>{2} << "an unknown kind of line";
    // A closing line still counts its sale, whose money it holds, when an item line of it is lost.
    QTest::newRow("edited: price not a number") << OldHeader + "1,item,Milk,cheap,,,,,,," + t.mid(1) + close + two << 2 << QList<qsizetype>{2} << "an item without a price";
    QTest::newRow("edited: a column too many") << OldHeader + "1,item,Milk,2.49,,,,,,,," + t.mid(1) + close << 1 << QList<qsizetype>{2} << "12 columns instead of 11";
    QTest::newRow("edited: open quote") << OldHeader + "1,item,\"Milk,2.49,,,,,,," + t.mid(1) + close << 1 << QList<qsizetype>{2} << "broken quotes";
    QTest::newRow("edited: paid without change") << OldHeader + item + "1,sale,,,8,2.69,,2.69,5,," + t.mid(1) + two << 1 << QList<qsizetype>{2, 3} << "part of sale 1, which has no closing \"sale\" line";
    QTest::newRow("edited: time without offset") << OldHeader + item + "1,sale,,,8,2.69,,2.69,,,2026-03-14T10:30:05\r\n" << 0 << QList<qsizetype>{2, 3} << "part of sale 1, which has no closing \"sale\" line";
    QTest::newRow("edited: sale number 0") << OldHeader + "0,item,Milk,2.49,,,,,,," + t.mid(1) + two << 1 << QList<qsizetype>{2} << "no sale number";
    QTest::newRow("binary: not UTF-8") << OldHeader + "1,item,\xff\xfe,2.49,,,,,,," + t.mid(1) + close + two << 2 << QList<qsizetype>{2} << "not UTF-8 text";
    QTest::newRow("journal: two sales") << Header + jItem + jClose + jTwo << 2 << QList<qsizetype>{} << "";
    QTest::newRow("journal: an earlier file goes on in the new form") << OldHeader + item + close + jTwo << 2 << QList<qsizetype>{} << "";
    QTest::newRow("journal: a sale's steps around another's") << Header + jItem + jTwo + jClose << 2 << QList<qsizetype>{} << "";
    QTest::newRow("torn: a closing line cut before its empty note") << Header + jItem + jClose.left(jClose.size() - 3) << 1 << QList<qsizetype>{} << "";
    QTest::newRow("torn: a step cut inside its time") << Header + jTwo + jItem.left(30) << 1 << QList<qsizetype>{4} << "no time of sale at the end (cut short?)";
    QTest::newRow("edited: every field quoted") << Header + "\"1\",\"item\",\"Milk\",\"2.49\",\"8\",\"2.69\",\"\",\"\",\"\",\"\",\"2026-03-14T10:30:05+01:00\",\"\"\r\n" + jClose << 1 << QList<qsizetype>{} << "";
    QTest::newRow("edited: an offset beyond 14 hours") << Header + QByteArray(jTwo).replace("+01:00", "+14:00") + QByteArray(jItem).replace("+01:00", "-14:01") << 1 << QList<qsizetype>{4} << "no time in its time column (cut short?)";
    QTest::newRow("edited: a broken escape") << Header + "1,item,100%,2.49,8,2.69,,,,," + n.mid(1) + jClose << 1 << QList<qsizetype>{2} << "a name with a broken %-escape";
    QTest::newRow("edited: an item without its total") << Header + "1,item,Milk,2.49,8,,,,,," + n.mid(1) + jClose << 1 << QList<qsizetype>{2} << "an item without its price, tax or total";
    QTest::newRow("edited: a step with a tender") << Header + jItem + "1,tender,,,8,2.69,,2.69,,," + n.mid(1) + jClose << 1 << QList<qsizetype>{3} << "a tender without its tax or total";
    QTest::newRow("edited: a deleted item never rung up") << Header + jItem + "1,delete,Tea,1,8,2.69,,,,," + n.mid(1) + jClose << 1 << QList<qsizetype>{3} << "a deleted item that sale 1 did not ring up";
    QTest::newRow("edited: a new kind in 11 columns") << Header + "1,paid,,,,,,,10,7.31," + t.mid(1) + jItem + jClose << 1 << QList<qsizetype>{2} << "11 columns instead of 12";
    const QByteArray drawer = "2,void,,,,,,-1,,," + n.mid(1, n.size() - 3) + "mistake\r\n" + "0,float,,,,50,,,,," + n.mid(1) + "0,payin,,,,10,,,,," + n.mid(1, n.size() - 3) + "bank\r\n" + "0,payout,,,,3.5,,,,," + n.mid(1, n.size() - 3) + "ice\r\n";
    const QByteArray closed = "0,close,,56.19,,55,,,,," + n.mid(1, n.size() - 3) + "typed\r\n";
    QTest::newRow("drawer: a void, a float, pay in and out and a close") << Header + jItem + jClose + jTwo + drawer + closed << 2 << QList<qsizetype>{} << "";
    QTest::newRow("edited: a void of a sale not in the record") << Header + jItem + jClose + "3,void,,,,,,-1,,," + n.mid(1) << 1 << QList<qsizetype>{4} << "a void of sale 3, which is not in the record";
    QTest::newRow("edited: a sale voided twice") << Header + jTwo + "2,void,,,,,,-1,,," + n.mid(1) + "2,void,,,,,,-1,,," + n.mid(1) << 1 << QList<qsizetype>{5} << "sale 2 was voided already";
    QTest::newRow("edited: a void of an unfinished sale") << Header + jItem + "1,unfinished,,,8,2.69,,,,," + n.mid(1) + "1,void,,,,,,-2.69,,," + n.mid(1) << 1 << QList<qsizetype>{4} << "a void of sale 1, which was not completed";
    QTest::newRow("edited: a float with a sale number") << Header + jTwo + "2,float,,,,50,,,,," + n.mid(1) << 1 << QList<qsizetype>{4} << "a line of the drawer with a sale number";
    QTest::newRow("edited: a pay out less than zero") << Header + jTwo + "0,payout,,,,-5,,,,," + n.mid(1) << 1 << QList<qsizetype>{4} << "a line of the drawer without its amount";
    QTest::newRow("edited: a second close") << Header + jTwo + closed + closed << 1 << QList<qsizetype>{5} << "a second close of the day";
    QTest::newRow("edited: tender on an unfinished sale") << Header + jItem + "1,unfinished,,,8,2.69,,2.69,,," + n.mid(1) + jTwo << 2 << QList<qsizetype>{3} << "a closing line with more than its tax and total";
    // clang-format on
}

void TestSalesRecord::damagedRecordsAreCountedAndTheRestRead() {
    QFETCH(QByteArray, record);
    QFETCH(int, sales);
    QFETCH(QList<qsizetype>, damagedLines);
    QFETCH(QString, firstWhy);

    put(path_, record);
    const SalesDay day = readSalesDay(path_);
    QCOMPARE(int(day.sales.size()), sales);
    QList<qsizetype> lines;
    for (const DamagedLine& line : day.damaged)
        lines.append(line.line);
    QCOMPARE(lines, damagedLines);
    if (!day.damaged.empty())
        QCOMPARE(day.damaged.front().why, firstWhy);

    // The page reports what could be read, names the rest, and leaves the record as it was.
    const WrittenReport page = writeDayPage(DayFiles(dir_->path()), {saleTime().date()});
    QVERIFY2(page.error.isEmpty(), qPrintable(page.error));
    const QString html = QString::fromUtf8(contents(page.path));
    const qint64 completed = summarize(day.sales).sales;
    QVERIFY(html.contains(
        sales == 0 ? QStringLiteral("No sales were recorded")
        : completed == 0
            ? QStringLiteral("No sale was completed")
            : QStringLiteral("<th scope=\"row\">Sales</th><td>%1</td>").arg(completed)));
    QCOMPARE(html.count(QStringLiteral("<li>line ")), damagedLines.size());
    QCOMPARE(contents(path_), record);
}

// Root ignores file modes, so a folder that cannot be written is a folder that is a file, and a
// full disk is the file size limit.
void TestSalesRecord::aRecordThatCannotBeWrittenSaysWhyAndKeepsEarlierSales() {
    const QString notAFolder = dir_->filePath(QStringLiteral("plain"));
    put(notAFolder, "x");
    SalesLog blocked(notAFolder + QStringLiteral("/Tillwick"));
    const auto refused = blocked.append(saleShape(0), saleTime());
    QVERIFY(!refused.ok());
    QVERIFY2(refused.error.contains(QStringLiteral("could not be created")),
             qPrintable(refused.error));

    QVERIFY(log_->append(saleShape(1), saleTime()).ok());
    const QByteArray before = contents(path_);
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t(before.size() + 40), rlim_t(before.size() + 40)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const auto appended = log_->append(saleShape(0), saleTime());
        ::_exit(!appended.ok() && appended.error.endsWith(qt_error_string(EFBIG)) ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(contents(path_), before); // the part that fitted was taken off again
    QCOMPARE(log_->append(saleShape(0), saleTime()).number, 2);
}

void TestSalesRecord::aStepThatCannotBeWrittenIsTakenOffAndTheSaleGoesOn() {
    FailingWrite calls;
    SalesLog log(dir_->path(), calls);
    log.setClock([] { return saleTime(); });
    calls.failAt = 1; // the second step fails after writing half its line
    QVERIFY(log.itemRungUp("Milk", money("2.49"), money("8"), money("2.69")));
    QVERIFY(!log.itemRungUp("Tea", money("1"), money("8"), money("3.77")));
    QCOMPARE(log.lastError(), QStringLiteral("the sales record %1 could not be written: %2")
                                  .arg(QDir::toNativeSeparators(path_), qt_error_string(ENOSPC)));
    QVERIFY(log.itemRungUp("Jam", money("3"), money("8"), money("7.01")));
    EndedSale sale;
    sale.items = {{"Milk", money("2.49")}, {"Tea", money("1")}, {"Jam", money("3")}};
    sale.taxPercent = money("8");
    sale.total = sale.tender = money("7.01");
    QVERIFY(log.saleEnded(sale, SaleEnd::Completed));

    const SalesDay day = readSalesDay(path_);
    QVERIFY(day.damaged.empty()); // the half line was taken off again
    QCOMPARE(day.sales.size(), 1u);
    QCOMPARE(day.sales[0].state, SaleState::Completed);
    // The lost step is put right at the sale's end: the lines add up to the total.
    QCOMPARE(day.sales[0].sale.items,
             (std::vector<EndedSale::Item>{
                 {"Milk", money("2.49")}, {"Jam", money("3")}, {"Tea", money("1")}}));
    QCOMPARE(day.sales[0].sale.tender, money("7.01"));
    QCOMPARE(summarize(day).tax, money("0.52"));

    // A sale none of whose steps reached the record is written whole at its end.
    calls.failAt = calls.writes;
    QVERIFY(!log.itemRungUp("Milk", money("2.49"), money("8"), money("2.69")));
    QCOMPARE(log.openSale(), 0);
    QVERIFY(log.saleEnded(saleShape(0), SaleEnd::Completed));
    QCOMPARE(readSalesDay(path_).sales.at(1).sale, saleShape(0));
    // Ended again with no step since: nothing is counted twice.
    const QByteArray once = contents(path_);
    QVERIFY(log.saleEnded(saleShape(0), SaleEnd::Completed));
    QVERIFY(log.saleEnded(saleShape(0), SaleEnd::Unfinished));
    QCOMPARE(contents(path_), once);
}

// A process ringing up sales step by step is killed at random moments while it writes in small
// pieces; then a start closes what it left open. Every step it reported written is in the record,
// a sale it was ringing up is closed as interrupted with its lines, no sale is counted twice or
// numbered twice, and every sale of the rounds before is as it was. The run must have seen kills
// inside a sale. TILLWICK_CRASH_ROUNDS sets the number of kills.
void TestSalesRecord::killsMidSaleLoseNoStepWrittenAndCountNothingTwice() {
    const int rounds = qEnvironmentVariableIsSet("TILLWICK_CRASH_ROUNDS")
                           ? qEnvironmentVariableIntValue("TILLWICK_CRASH_ROUNDS")
                           : 30;
    QRandomGenerator random(11);
    QElapsedTimer clock;
    clock.start();
    int midSale = 0, midLine = 0;
    qint64 reported = 0;
    std::vector<RecordedSale> before;
    std::size_t damagedBefore = 0;
    for (int round = 0; round < rounds; ++round) {
        // A file cut inside its first line holds nothing: the next sale starts it again.
        if (!contents(path_).contains('\n'))
            damagedBefore = 0;
        QProcess appender;
        appender.start(test::builtProgram(QStringLiteral("sales_appender")),
                       {dir_->path(), QString::number(1000 + random.bounded(80000))});
        QVERIFY(appender.waitForFinished(30000));
        QVERIFY2(appender.exitStatus() == QProcess::CrashExit,
                 appender.readAllStandardError().constData());
        QList<qint64> ended;
        qint64 lastStepSale = 0, lastStepItems = 0;
        for (const QByteArray& line : appender.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> words = line.split(' ');
            if (words.size() == 3 && words[0] == "step") {
                lastStepSale = words[1].toLongLong();
                lastStepItems = words[2].toLongLong();
            } else if (words.size() == 2 && words[0] == "sale") {
                ended.append(words[1].toLongLong());
            }
        }
        reported += ended.size();
        if (!contents(path_).endsWith("\r\n"))
            ++midLine;

        SalesLog start(dir_->path());
        const qint64 closed = start.closeInterrupted();
        QVERIFY2(closed >= 0, qPrintable(start.lastError()));
        midSale += int(closed);
        const SalesDay day = readSalesDay(path_);
        // The sales of the rounds before are as they were.
        QVERIFY(day.sales.size() >= before.size());
        for (std::size_t i = 0; i < before.size(); ++i) {
            QCOMPARE(day.sales[i].number, before[i].number);
            QCOMPARE(day.sales[i].state, before[i].state);
            QCOMPARE(day.sales[i].sale, before[i].sale);
        }
        qint64 last = 0;
        for (const RecordedSale& sale : day.sales) {
            QVERIFY(sale.number > last); // numbered once
            last = sale.number;
            QVERIFY(sale.state == SaleState::Completed || sale.state == SaleState::Interrupted);
            if (sale.state == SaleState::Completed)
                QVERIFY(sale.sale == saleShape(0) || sale.sale == saleShape(1));
        }
        // Every sale the appender reported ended is completed.
        for (qint64 number : ended)
            QVERIFY2(std::any_of(day.sales.begin(), day.sales.end(),
                                 [&](const RecordedSale& s) {
                                     return s.number == number && s.state == SaleState::Completed;
                                 }),
                     qPrintable(QString::number(number)));
        // The sale it was ringing up holds at least every item it reported written.
        if (lastStepSale > 0 && !ended.contains(lastStepSale)) {
            const auto found =
                std::find_if(day.sales.begin(), day.sales.end(),
                             [&](const RecordedSale& s) { return s.number == lastStepSale; });
            QVERIFY(found != day.sales.end());
            QVERIFY(qint64(found->sale.items.size()) >= lastStepItems ||
                    found->state == SaleState::Completed);
            if (found->state == SaleState::Interrupted) {
                const EndedSale shape = saleShape(
                    found->sale.items.size() == 1 && found->sale.items[0].price == money("12") ? 1
                                                                                               : 0);
                QCOMPARE(found->sale.items,
                         std::vector<EndedSale::Item>(shape.items.begin(),
                                                      shape.items.begin() +
                                                          qsizetype(found->sale.items.size())));
            }
        }
        // A kill cuts one line at most; lines damaged before stay so.
        QVERIFY(day.damaged.size() >= damagedBefore && day.damaged.size() <= damagedBefore + 1);
        damagedBefore = day.damaged.size();
        before = day.sales;
    }
    // The next sale after all that is whole and numbered on.
    const auto appended = log_->append(saleShape(0), saleTime());
    QCOMPARE(appended.number, before.back().number + 1);
    qInfo("%d kills in %.1f s: %d inside a sale, %d inside a line, %zu sales recorded", rounds,
          double(clock.elapsed()) / 1000, midSale, midLine, before.size());
    QVERIFY(midSale > 0);
    QVERIFY(reported > 0);
}

void TestSalesRecord::thePageHoldsTheFiguresOfTheDay() {
    // 10:30 the first shape (coupons -1 and +0.25, paid 10), 10:45 the second, 14:05 the first.
    QVERIFY(log_->append(saleShape(0), saleTime(10, 30)).ok());
    QVERIFY(log_->append(saleShape(1), saleTime(10, 45)).ok());
    EndedSale third = saleShape(0);
    third.items[0].name = QStringLiteral("<b>Jam & \"Scones\"</b>");
    QVERIFY(log_->append(third, saleTime(14, 5)).ok());
    // Rung up but not completed: an unfinished sale, and one left open and closed at a start.
    EndedSale unfinished = saleShape(1);
    unfinished.items[0].name = QStringLiteral("  Cake  <i>");
    QVERIFY(log_->append(unfinished, saleTime(15, 0), SaleEnd::Unfinished).ok());
    now_ = saleTime(16, 20);
    QVERIFY(log_->itemRungUp("Milk", money("2.49"), money("8"), money("2.69")));
    log_ = std::make_unique<SalesLog>(dir_->path());
    QCOMPARE(log_->closeInterrupted(), 1);

    const WrittenReport page = writeDayPage(DayFiles(dir_->path()), {saleTime().date()});
    QVERIFY2(page.error.isEmpty(), qPrintable(page.error));
    QCOMPARE(page.path, dir_->filePath(QStringLiteral("takings-2026-03-14.html")));
    const QString html = QString::fromUtf8(contents(page.path));
    auto figure = [](const char* label, const char* value) {
        return QStringLiteral("<th scope=\"row\">%1</th><td>%2</td>")
            .arg(QLatin1StringView(label), QLatin1StringView(value));
    };
    // Gross 7.54 + 12 + 7.54; tax (7.54 - 6.98) twice; cash 6.79 + 12 + 6.79.
    for (const QString& expected :
         {figure("Sales", "3"), figure("Gross takings (with tax)", "$&nbsp;27.08"),
          figure("Tax in them", "$&nbsp;1.12"), figure("Coupons added", "$&nbsp;0.50"),
          figure("Coupons taken off", "$&nbsp;2.00"), figure("Cash taken", "$&nbsp;25.58"),
          // Items, most money first, names escaped.
          QStringLiteral("<tr><td>Gâteau</td><td class=\"n\">1</td><td class=\"n\">$&nbsp;12.00"),
          QStringLiteral("<tr><td>Bread, &quot;sourdough&quot;</td><td class=\"n\">2</td>"
                         "<td class=\"n\">$&nbsp;7.00"),
          QStringLiteral("<td>&lt;b&gt;Jam &amp; &quot;Scones&quot;&lt;/b&gt;</td>"),
          // Two sales in the hour from ten, one from two.
          QStringLiteral("<title>10:00 to 11:00: 2 sales</title>"),
          QStringLiteral("<title>14:00 to 15:00: 1 sale</title>")})
        QVERIFY2(html.contains(expected), qPrintable(expected));
    QVERIFY(html.indexOf(QStringLiteral("Gâteau")) < html.indexOf(QStringLiteral("Bread")));
    for (const QString& expected :
         {QStringLiteral("<p id=\"not-counted\">2 sales were rung up but not completed with New"),
          QStringLiteral("<tr><td class=\"n\">4</td><td>15:00</td><td>Unfinished: the program "
                         "ended without New</td><td><span class=\"name\">  Cake  &lt;i&gt;</span> "
                         "$&nbsp;12.00<br></td><td class=\"n\">$&nbsp;12.00</td></tr>"),
          QStringLiteral("<tr><td class=\"n\">5</td><td>16:20</td><td>Interrupted: "),
          QStringLiteral("<span class=\"name\">Milk</span> $&nbsp;2.49<br></td>"
                         "<td class=\"n\">$&nbsp;2.69</td>")})
        QVERIFY2(html.contains(expected), qPrintable(expected));
    QVERIFY(html.indexOf(QStringLiteral("Sales per hour")) <
            html.indexOf(QStringLiteral("Sales not counted")));
    QVERIFY(!html.contains(QStringLiteral("<b>Jam")));
    // A name with what looks like a placeholder in it is shown as it is.
    QCOMPARE(itemRows({{QStringLiteral("50%2 off %1"), 3, money("1.5")}}),
             QStringLiteral("<tr><td>50%2 off %1</td><td class=\"n\">3</td><td class=\"n\">"
                            "$&nbsp;1.50</td></tr>\n"));
    QVERIFY(!html.contains(QStringLiteral("<script")));
    QVERIFY(!html.contains(QStringLiteral("Damaged")));
    QCOMPARE(printFault(html), QString());
}

// A day the record does not hold gets no page; a day of the drawer alone says it has no sales.
void TestSalesRecord::thePageOfADayWithoutSalesSaysSo() {
    const WrittenReport none = writeDayPage(DayFiles(dir_->path()), {saleTime().date()});
    QVERIFY(none.noDay);
    QVERIFY(!QFile::exists(none.path));
    QVERIFY(!QFile::exists(path_)); // reading made no record

    QVERIFY(DayBook(*log_).setOpeningFloat(money("20")));
    const WrittenReport page = writeDayPage(DayFiles(dir_->path()), {saleTime().date()});
    QVERIFY(page.error.isEmpty());
    QVERIFY(contents(page.path).contains("No sales were recorded on this day."));
}

// The page is replaced like every file the program writes: a page marked read-only is not
// replaced, and a flush that fails leaves the old page and no temporary file.
void TestSalesRecord::aPageThatCannotBeReplacedStaysAsItWas() {
    QVERIFY(ringUpShape(*log_, 1));
    const QString pagePath = dir_->filePath(DayFiles::pageFileName({saleTime().date()}));
    const QByteArray old = "<p>an older page</p>\n";
    put(pagePath, old);
    QVERIFY(QFile::setPermissions(pagePath, QFile::ReadOwner | QFile::ReadGroup));
    const WrittenReport readOnly = writeDayPage(DayFiles(dir_->path()), {saleTime().date()});
    QCOMPARE(readOnly.error, QStringLiteral("the file is read-only"));
    QCOMPARE(contents(pagePath), old);

    QVERIFY(QFile::setPermissions(pagePath, QFile::ReadOwner | QFile::WriteOwner));
    FailingFlush failingFlush;
    const WrittenReport unflushed =
        writeDayPage(DayFiles(dir_->path(), failingFlush), {saleTime().date()});
    QCOMPARE(unflushed.error, qt_error_string(EIO));
    QCOMPARE(contents(pagePath), old);
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{DayFiles::recordFileName({saleTime().date()}),
                          DayFiles::pageFileName({saleTime().date()})}));
}

// A small known day: three sales (6.79, 12 and 6.79 taken), a float, money paid in and out, one
// sale voided, and the count at the close. Expected = float + cash taken + paid in - paid out.
void TestSalesRecord::theDrawerAddsUpAndTheCloseSaysOverOrShort_data() {
    QTest::addColumn<QString>("openingFloat");
    QTest::addColumn<QString>("paidIn");
    QTest::addColumn<QString>("paidOut");
    QTest::addColumn<int>("voided");
    QTest::addColumn<QList<qint64>>("pieces"); // 100 50 20 10 5 1 .25 .10 .05 .01; empty: typed
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("cash");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("overShort");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("countNote");
    // clang-format off
    QTest::newRow("even: a float and a pay out for ice, counted by note and coin") << "50" << "" << "8" << 0 << QList<qint64>{0, 0, 3, 0, 1, 2, 2, 0, 1, 3} << "" << "25.58" << "67.58" << "0" << "even" << "20x3 5x1 1x2 0.25x2 0.05x1 0.01x3";
    QTest::newRow("short: a voided mistake, change from the bank, a typed total") << "20" << "10" << "" << 2 << QList<qint64>{} << "43" << "13.58" << "43.58" << "-0.58" << "$&nbsp;0.58 short" << "typed";
    QTest::newRow("over: no float, a pay out, a void") << "" << "" << "5" << 1 << QList<qint64>{0, 0, 0, 1, 1, 0, 0, 0, 0, 0} << "" << "18.79" << "13.79" << "1.21" << "$&nbsp;1.21 over" << "10x1 5x1";
    QTest::newRow("over by a cent: everything at once") << "100" << "20" << "12.50" << 3 << QList<qint64>{1, 0, 1, 0, 1, 1, 1, 0, 0, 5} << "" << "18.79" << "126.29" << "0.01" << "$&nbsp;0.01 over" << "100x1 20x1 5x1 1x1 0.25x1 0.01x5";
    // clang-format on
}

void TestSalesRecord::theDrawerAddsUpAndTheCloseSaysOverOrShort() {
    QFETCH(QString, openingFloat);
    QFETCH(QString, paidIn);
    QFETCH(QString, paidOut);
    QFETCH(int, voided);
    QFETCH(QList<qint64>, pieces);
    QFETCH(QString, typed);
    QFETCH(QString, cash);
    QFETCH(QString, expected);
    QFETCH(QString, overShort);
    QFETCH(QString, verdict);
    QFETCH(QString, countNote);
    auto amount = [](const QString& text) { return *Money::fromText(text); };

    DayBook book(*log_);
    now_ = saleTime(8, 0);
    if (!openingFloat.isEmpty())
        QVERIFY2(book.setOpeningFloat(amount(openingFloat)), qPrintable(book.lastError()));
    for (int i = 0; i < 3; ++i) {
        now_ = saleTime(10 + i);
        QVERIFY(ringUpShape(*log_, i));
    }
    now_ = saleTime(13);
    if (!paidIn.isEmpty())
        QVERIFY2(book.payIn(amount(paidIn), QStringLiteral("change from the bank")),
                 qPrintable(book.lastError()));
    if (!paidOut.isEmpty())
        QVERIFY2(book.payOut(amount(paidOut), QStringLiteral("ice")), qPrintable(book.lastError()));
    if (voided > 0)
        QVERIFY2(book.voidSale(voided, QStringLiteral("rung up twice")),
                 qPrintable(book.lastError()));

    const DaySummary before = book.summary();
    QCOMPARE(before.sales, voided > 0 ? 2 : 3);
    QCOMPARE(before.voided, voided > 0 ? 1 : 0);
    QCOMPARE(before.cash, amount(cash));
    QCOMPARE(before.expected, amount(expected));
    QVERIFY(!before.counted && !before.overShort);

    DrawerCount count;
    if (pieces.isEmpty()) {
        count.typedTotal = amount(typed);
    } else {
        std::array<qint64, 10> counts{};
        std::copy(pieces.begin(), pieces.end(), counts.begin());
        count = DrawerCount::ofUsPieces(counts);
    }
    now_ = saleTime(18);
    QVERIFY2(book.closeDay(count), qPrintable(book.lastError()));
    QVERIFY2(book.pageError().isEmpty(), qPrintable(book.pageError()));

    const SalesDay day = readSalesDay(path_);
    QVERIFY(day.damaged.empty());
    const DaySummary after = summarize(day);
    QCOMPARE(after.expected, amount(expected));
    QCOMPARE(after.counted, std::optional<Money>(count.total()));
    QCOMPARE(after.overShort, std::optional<Money>(amount(overShort)));
    QCOMPARE(day.close->count, countNote);

    // The tender column still sums to the cash taken: a void takes its sale's tender back.
    Money tenders;
    const QList<QByteArray> lines = linesOf(contents(path_));
    for (const QByteArray& line : lines.sliced(1)) {
        const QByteArray tender = line.split(',').value(7);
        if (!tender.isEmpty())
            tenders = *tenders.plus(*Money::fromText(QString::fromLatin1(tender)));
    }
    QCOMPARE(tenders, amount(cash));
    QVERIFY(lines.back().startsWith("0,close,," + amount(expected).text().toLatin1() + ",,"));

    // The page was written at the close, is final, and shows the drawer.
    QCOMPARE(book.closedPage(), dir_->filePath(QStringLiteral("takings-2026-03-14.html")));
    const QString html = QString::fromUtf8(contents(book.closedPage()));
    for (const QString& part :
         {QStringLiteral("this page is final"),
          QStringLiteral("<th scope=\"row\">Expected in the drawer</th><td>$&nbsp;%1")
              .arg(amount(expected).text()),
          QStringLiteral("<td id=\"over-short\"%1>%2</td>")
              .arg(overShort.startsWith(u'-') ? QStringLiteral(" class=\"short\"") : QString(),
                   verdict)})
        QVERIFY2(html.contains(part), qPrintable(part));
    QCOMPARE(html.contains(QStringLiteral("<h2>Voided sales</h2>")), voided > 0);
    if (voided > 0)
        QVERIFY(html.contains(QStringLiteral("rung up twice")));
    QCOMPARE(printFault(html), QString());
}

void TestSalesRecord::theBooksRefuseWhatCannotBeDoneAndChangeNothing_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("error");
    // clang-format off
    QTest::newRow("void: no such sale") << "void 9 mistake" << "There is no sale 9 this day.";
    QTest::newRow("void: no reason") << "void 1  " << "Please give a reason.";
    QTest::newRow("void: twice") << "void 2 again" << "Sale 2 is voided already.";
    QTest::newRow("void: an unfinished sale") << "void 3 mistake" << "Sale 3 was not completed: it is not in the takings.";
    QTest::newRow("pay in: nothing") << "payin 0 bank" << "The amount must be more than zero.";
    QTest::newRow("pay out: less than nothing") << "payout -5 ice" << "The amount must be more than zero.";
    QTest::newRow("pay out: no reason") << "payout 5 " << "Please give a reason.";
    QTest::newRow("float: less than nothing") << "float -1" << "The float cannot be less than zero.";
    QTest::newRow("close: a count below zero") << "close -1" << "The count of the drawer cannot be read: each count must be zero or more, and the total zero or more.";
    QTest::newRow("close: a sale being rung up") << "close-mid-sale 0" << "A sale is being rung up: end it with New before closing the day.";
    // clang-format on
}

void TestSalesRecord::theBooksRefuseWhatCannotBeDoneAndChangeNothing() {
    QFETCH(QString, command);
    QFETCH(QString, error);
    DayBook book(*log_);
    QVERIFY(ringUpShape(*log_, 0));
    QVERIFY(ringUpShape(*log_, 1));
    QVERIFY(book.voidSale(2, QStringLiteral("mistake")));
    QVERIFY(log_->append(saleShape(1), saleTime(), SaleEnd::Unfinished).ok());
    if (command.startsWith(u"close-mid-sale"))
        QVERIFY(log_->itemRungUp("Milk", money("2.49"), money("8"), money("2.69")));
    const QByteArray before = contents(path_);

    const QStringList words = command.split(u' ');
    const QString reason = words.mid(2).join(u' ');
    const Money amount =
        Money::fromRaw(words.size() > 1 ? qRound64(words[1].toDouble() * Money::Scale) : 0);
    bool done = true;
    if (words[0] == u"void")
        done = book.voidSale(words[1].toLongLong(), reason);
    else if (words[0] == u"payin")
        done = book.payIn(amount, reason);
    else if (words[0] == u"payout")
        done = book.payOut(amount, reason);
    else if (words[0] == u"float")
        done = book.setOpeningFloat(amount);
    else if (words[0] == u"close") {
        std::array<qint64, 10> counts{};
        counts[9] = words[1].toLongLong();
        const DrawerCount count = DrawerCount::ofUsPieces(counts);
        done = book.closeDay(count);
    } else {
        done = book.closeDay(DrawerCount{});
    }
    QVERIFY(!done);
    QCOMPARE(book.lastError(), error);
    QCOMPARE(contents(path_), before);
}

QTEST_GUILESS_MAIN(TestSalesRecord)
#include "tst_salesrecord.moc"
