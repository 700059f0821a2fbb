// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaleShapes.h"
#include "sales/DayReport.h"
#include "sales/SalesCsv.h"
#include "sales/SalesDay.h"
#include "sales/SalesLog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tillwick;
using namespace tillwick::sales;
using test::money;
using test::saleShape;
using test::saleTime;

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

const QByteArray Header = QByteArray(HeaderLine) + "\r\n";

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
        path_ = log_->pathFor(saleTime().date());
    }

    void salesReadBackExactlyAndNumberUpWithinTheDay();
    void linesAreRfc4180WithNamesSafeFromFormulas();
    void aLineCutShortIsSkippedAndTheNextSaleStartsOnANewLine();
    void damagedRecordsAreCountedAndTheRestRead_data();
    void damagedRecordsAreCountedAndTheRestRead();
    void aRecordThatCannotBeWrittenSaysWhyAndKeepsEarlierSales();
    void killedAppendsLoseAtMostTheSaleInFlight();
    void thePageHoldsTheFiguresOfTheDay();
    void thePageOfADayWithoutSalesSaysSo();
    void aPageThatCannotBeReplacedStaysAsItWas();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<SalesLog> log_;
    QString path_;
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
    QVERIFY(QFile::exists(log_->pathFor(tomorrow.date())));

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
    QCOMPARE(contents(path_), Header + "1,item,'@SUM(A1),1,,,,,,," + time + "\r\n" +
                                  "1,item,'-2+3,2.5,,,,,,," + time + "\r\n" +
                                  "1,item,two lines,0.1,,,,,,," + time + "\r\n" +
                                  "1,coupon,,,,,-0.5,,,," + time + "\r\n" +
                                  "1,sale,,,8.25,3.9,,3.4,,," + time + "\r\n");
    QCOMPARE(readSalesDay(path_).sales.at(0).sale.items.at(1).name, "-2+3");
    QCOMPARE(saleBlock(saleShape(0), 7, saleTime()).split('\n').at(1),
             "7,item,\"Bread, \"\"sourdough\"\"\",3.5,,,,,,,2026-03-14T10:30:05+01:00\r");
}

void TestSalesRecord::aLineCutShortIsSkippedAndTheNextSaleStartsOnANewLine() {
    QVERIFY(log_->append(saleShape(0), saleTime()).ok());
    const QByteArray whole = contents(path_);
    // A kill in the middle of the second sale: one item line whole, the next one cut.
    const QByteArray second = saleBlock(saleShape(0), 2, saleTime());
    const QByteArray cut = second.left(second.indexOf('\n') + 20);
    put(path_, whole + cut);

    const auto appended = log_->append(saleShape(1), saleTime(11));
    QCOMPARE(appended.number, 3); // the cut sale's number is not given again
    QCOMPARE(contents(path_), whole + cut + "\r\n" + saleBlock(saleShape(1), 3, saleTime(11)));
    const SalesDay day = readSalesDay(path_);
    QCOMPARE(day.sales.size(), 2u);
    QCOMPARE(day.sales[1].sale, saleShape(1));
    QCOMPARE(day.damaged.size(), 2u);
    QCOMPARE(day.damaged[0].line, 8); // the whole item line of the cut sale
    QCOMPARE(day.damaged[0].why, "part of sale 2, which has no closing \"sale\" line");
    QCOMPARE(day.damaged[1].line, 9); // cut inside the quoted name
    QCOMPARE(day.damaged[1].why, "broken quotes");

    // A file cut inside its first line holds nothing: it starts again with the header.
    put(path_, Header.left(17));
    QCOMPARE(log_->append(saleShape(1), saleTime()).number, 1);
    QCOMPARE(contents(path_), Header + saleBlock(saleShape(1), 1, saleTime()));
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
    // clang-format off
    QTest::newRow("nominal: a header and two sales") << Header + item + close + two << 2 << QList<qsizetype>{} << "";
    QTest::newRow("nominal: no header, LF line ends") << QByteArray(item + close).replace("\r\n", "\n") << 1 << QList<qsizetype>{} << "";
    QTest::newRow("nominal: empty file") << QByteArray() << 0 << QList<qsizetype>{} << "";
    QTest::newRow("torn: last line cut, no line end") << Header + item + close + two.left(30) << 1 << QList<qsizetype>{4} << "no time of sale at the end (cut short?)";
    QTest::newRow("torn: closing line missing") << Header + item + two << 1 << QList<qsizetype>{2} << "part of sale 1, which has no closing \"sale\" line";
    QTest::newRow("edited: unknown kind") << Header + "1,refund,,,,,,,,," + t.mid(1) + two << 1 << QList<qsizetype>{2} << "an unknown kind of line";
    // A closing line still counts its sale, whose money it holds, when an item line of it is lost.
    QTest::newRow("edited: price not a number") << Header + "1,item,Milk,cheap,,,,,,," + t.mid(1) + close + two << 2 << QList<qsizetype>{2} << "an item without a price";
    QTest::newRow("edited: a column too many") << Header + "1,item,Milk,2.49,,,,,,,," + t.mid(1) + close << 1 << QList<qsizetype>{2} << "12 columns instead of 11";
    QTest::newRow("edited: open quote") << Header + "1,item,\"Milk,2.49,,,,,,," + t.mid(1) + close << 1 << QList<qsizetype>{2} << "broken quotes";
    QTest::newRow("edited: paid without change") << Header + item + "1,sale,,,8,2.69,,2.69,5,," + t.mid(1) + two << 1 << QList<qsizetype>{2, 3} << "part of sale 1, which has no closing \"sale\" line";
    QTest::newRow("edited: time without offset") << Header + item + "1,sale,,,8,2.69,,2.69,,,2026-03-14T10:30:05\r\n" << 0 << QList<qsizetype>{2, 3} << "part of sale 1, which has no closing \"sale\" line";
    QTest::newRow("edited: sale number 0") << Header + "0,item,Milk,2.49,,,,,,," + t.mid(1) + two << 1 << QList<qsizetype>{2} << "no sale number";
    QTest::newRow("binary: not UTF-8") << Header + "1,item,\xff\xfe,2.49,,,,,,," + t.mid(1) + close + two << 2 << QList<qsizetype>{2} << "not UTF-8 text";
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
    const WrittenReport page = writeDayReport(dir_->path(), saleTime().date());
    QVERIFY2(page.error.isEmpty(), qPrintable(page.error));
    const QString html = QString::fromUtf8(contents(page.path));
    QVERIFY(html.contains(
        sales == 0 ? QStringLiteral("No sales were recorded")
                   : QStringLiteral("<th scope=\"row\">Sales</th><td>%1</td>").arg(sales)));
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
        ::_exit(!appended.ok() && appended.error == qt_error_string(EFBIG) ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(contents(path_), before); // the part that fitted was taken off again
    QCOMPARE(log_->append(saleShape(0), saleTime()).number, 2);
}

// A process appending sales is killed at random moments while it writes in small pieces. Every
// sale it reported recorded is read back whole; a sale cut short shows only as damaged lines;
// the next append is whole. The run must have seen kills inside a sale. TILLWICK_CRASH_ROUNDS
// sets the number of kills.
void TestSalesRecord::killedAppendsLoseAtMostTheSaleInFlight() {
    const int rounds = qEnvironmentVariableIsSet("TILLWICK_CRASH_ROUNDS")
                           ? qEnvironmentVariableIntValue("TILLWICK_CRASH_ROUNDS")
                           : 30;
    QRandomGenerator random(11);
    QElapsedTimer clock;
    clock.start();
    int midSale = 0;
    qint64 reported = 0;
    std::size_t damagedBefore = 0;
    for (int round = 0; round < rounds; ++round) {
        QProcess appender;
        appender.start(QStringLiteral(SALES_APPENDER),
                       {dir_->path(), QString::number(1000 + random.bounded(80000))});
        QVERIFY(appender.waitForFinished(30000));
        QVERIFY2(appender.exitStatus() == QProcess::CrashExit,
                 appender.readAllStandardError().constData());
        QList<qint64> reportedNow;
        for (const QByteArray& number : appender.readAllStandardOutput().split('\n'))
            if (!number.isEmpty())
                reportedNow.append(number.toLongLong());
        reported += reportedNow.size();

        const QByteArray afterKill = contents(path_);
        const SalesDay killed = parseSalesDay(afterKill);
        // A kill inside a sale leaves a line cut short or a sale without its closing line.
        if (!afterKill.endsWith("\r\n") || killed.damaged.size() > damagedBefore)
            ++midSale;

        QVERIFY(log_->append(saleShape(round), saleTime()).ok());
        const SalesDay day = readSalesDay(path_);
        QVERIFY(!day.sales.empty());
        qint64 last = 0;
        for (const RecordedSale& sale : day.sales) {
            QVERIFY(sale.number > last);
            last = sale.number;
            QVERIFY(sale.sale == saleShape(0) || sale.sale == saleShape(1));
        }
        QCOMPARE(day.sales.back().sale, saleShape(round));
        // Every sale the appender reported recorded is there.
        for (qint64 number : reportedNow)
            QVERIFY2(std::any_of(day.sales.begin(), day.sales.end(),
                                 [&](const RecordedSale& s) { return s.number == number; }),
                     qPrintable(QString::number(number)));
        // The append after a kill adds no damaged line of its own; a file cut inside its first
        // line holds nothing and starts again.
        QCOMPARE(day.damaged.size(), afterKill.contains('\n') ? killed.damaged.size() : 0u);
        damagedBefore = day.damaged.size();
    }
    const SalesDay day = readSalesDay(path_);
    qInfo("%d kills in %.1f s: %d inside a sale, %zu sales recorded, %zu damaged lines", rounds,
          double(clock.elapsed()) / 1000, midSale, day.sales.size(), day.damaged.size());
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

    const WrittenReport page = writeDayReport(dir_->path(), saleTime().date());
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
    QVERIFY(!html.contains(QStringLiteral("<b>Jam")));
    QVERIFY(!html.contains(QStringLiteral("<script")));
    QVERIFY(!html.contains(QStringLiteral("Damaged")));
}

void TestSalesRecord::thePageOfADayWithoutSalesSaysSo() {
    const WrittenReport page = writeDayReport(dir_->path(), saleTime().date());
    QVERIFY(page.error.isEmpty());
    QVERIFY(contents(page.path).contains("No sales were recorded on this day."));
    QVERIFY(!QFile::exists(path_)); // reading made no record
}

// The page is replaced like every file the program writes: a page marked read-only is not
// replaced, and a flush that fails leaves the old page and no temporary file.
void TestSalesRecord::aPageThatCannotBeReplacedStaysAsItWas() {
    const QString pagePath = dir_->filePath(reportFileName(saleTime().date()));
    const QByteArray old = "<p>an older page</p>\n";
    put(pagePath, old);
    QVERIFY(QFile::setPermissions(pagePath, QFile::ReadOwner | QFile::ReadGroup));
    const WrittenReport readOnly = writeDayReport(dir_->path(), saleTime().date());
    QCOMPARE(readOnly.error, QStringLiteral("the file is read-only"));
    QCOMPARE(contents(pagePath), old);

    QVERIFY(QFile::setPermissions(pagePath, QFile::ReadOwner | QFile::WriteOwner));
    FailingFlush failingFlush;
    const WrittenReport unflushed = writeDayReport(dir_->path(), saleTime().date(), failingFlush);
    QCOMPARE(unflushed.error, qt_error_string(EIO));
    QCOMPARE(contents(pagePath), old);
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{reportFileName(saleTime().date())});
}

QTEST_GUILESS_MAIN(TestSalesRecord)
#include "tst_salesrecord.moc"
