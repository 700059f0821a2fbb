// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A year of the record, 365 day files of 200 sales of about five items each, written the way the
// register writes them, then, in turns over several rounds: our report over the span (reading
// and summing every day and writing the page), the same on one thread, and Python's csv module
// merely reading every file (csv.reader over each, each row taken and dropped; Python times its
// own loop, so its start-up is not counted). Prints each one's median and the ratio.
//
//   build/bench/bin/bench_report [rounds] [folder]
//
// With a folder, the year is written there once and read again by later runs.

#include "sales/SalesLog.h"
#include "sales/SpanReport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimeZone>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tillwick;

namespace {

// main writes the year again unless the folder already holds exactly this many sales-*.csv files,
// so a reused folder is only trusted when its day count matches.
constexpr int Days = 365;
// Sales are spaced 150 seconds apart from 08:00, so 200 of them run from 08:00 to 08:00 + 199 ×
// 150 s = 16:17:30, all on one date.
constexpr int SalesADay = 200;

// Writing the year takes no flush: the files are the same, and the set-up quick.
class NoSync : public files::FileSystem {
public:
    // Returning 0 makes every flush the log asks for succeed without touching the disk; every
    // other call falls through to the base FileSystem.
    int syncFile(int) override { return 0; }
};

// The machine's own calls, but not FileSystem::local(): the report reads on one thread.
class OneThread : public files::FileSystem {};

// Turns a count of cents into the text Money::fromText reads, e.g. 1234 gives "12.34" and -50
// gives "-0.50". The sign is split off first because -50 / 100 is 0 and would lose it. The result
// is dereferenced unchecked, so the built text must always parse.
Money cents(qint64 value) {
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    value = std::abs(value);
    return *Money::fromText(
        QStringLiteral("%1%2.%3").arg(sign).arg(value / 100).arg(value % 100, 2, 10, QChar(u'0')));
}

struct Stock {
    QString name;
    qint64 price; // cents
};

// The fixed seed 7 gives the same 40 items and prices on every run; bounded(1150) yields 0 to
// 1149, so prices lie from 50 to 1199 cents. Some names hold commas and one a non-ASCII letter,
// hence fromUtf8.
std::vector<Stock> stock() {
    const char* const names[] = {"Apple pie",
                                 "Bread, sourdough",
                                 "Scone",
                                 "Brownie",
                                 "Lemonade",
                                 "Coffee",
                                 "Tea",
                                 "Carrot cake",
                                 "Honey 340g",
                                 "Jam, strawberry",
                                 "Jam, plum",
                                 "Eggs (6)",
                                 "Eggs (12)",
                                 "Cheese, goat",
                                 "Cheese, cheddar",
                                 "Tomatoes 1lb",
                                 "Potatoes 5lb",
                                 "Onions",
                                 "Garlic",
                                 "Basil",
                                 "Flowers, small",
                                 "Flowers, large",
                                 "Candle",
                                 "Soap",
                                 "Cookie",
                                 "Muffin",
                                 "Cinnamon roll",
                                 "Baguette",
                                 "Rye loaf",
                                 "Pickles",
                                 "Salsa",
                                 "Hot sauce",
                                 "Granola",
                                 "Maple syrup",
                                 "Cider",
                                 "Kombucha",
                                 "Pretzel",
                                 "Pie, cherry",
                                 "Quiche",
                                 "Gâteau"};
    std::vector<Stock> items;
    QRandomGenerator random(7);
    for (const char* name : names)
        items.push_back({QString::fromUtf8(name), 50 + qint64(random.bounded(1150))});
    return items;
}

// The year, from 2025-01-01, into `folder`.
void writeYear(const QString& folder) {
    NoSync calls;
    sales::SalesLog log(folder, calls);
    const std::vector<Stock> items = stock();
    // Seeded so that every run writes the same year, byte for byte, and the timings compare like
    // with like.
    QRandomGenerator random(2025);
    const QDate first(2025, 1, 1);
    for (int d = 0; d < Days; ++d) {
        const QDate date = first.addDays(d);
        for (int s = 0; s < SalesADay; ++s) {
            EndedSale sale;
            qint64 prices = 0;
            const int count = 3 + int(random.bounded(5)); // 3 to 7, five on average
            for (int i = 0; i < count; ++i) {
                const Stock& item = items[random.bounded(quint32(items.size()))];
                sale.items.push_back({item.name, cents(item.price)});
                prices += item.price;
            }
            sale.taxPercent = cents(800);
            // The total adds 8% tax and rounds half up to the cent: prices of 1234 give (133272 +
            // 50) / 100 = 1333, for 13.3272 rounded.
            const qint64 total = (prices * 108 + 50) / 100;
            sale.total = cents(total);
            qint64 tender = total;
            // Sales 0, 10, … 190 take a 50-cent coupon, twenty a day, and their tender is 50 cents
            // below the total.
            if (s % 10 == 0) {
                sale.coupons = {cents(-50)};
                tender -= 50;
            }
            sale.tender = cents(tender);
            // Even sales record cash paid as the next multiple of 2000 cents strictly above the
            // tender: 1333 gives 2000 and change 667, while exactly 2000 gives 4000 and change
            // 2000. Odd sales leave paid and change unset.
            if (s % 2 == 0) {
                const qint64 paid = (tender / 2000 + 1) * 2000;
                sale.paid = cents(paid);
                sale.change = cents(paid - tender);
            }
            // The fixed offset of 3600 seconds (UTC+1) keeps every sale on its own date, whatever
            // the machine's zone.
            const QDateTime at(date, QTime(8, 0).addSecs(s * 150), QTimeZone(3600));
            const auto appended = log.append(sale, at);
            // Any failed append ends the run, since a partial year would no longer match Days and
            // the timings would mean nothing.
            if (!appended.ok()) {
                std::fprintf(stderr, "writing the year failed: %s\n", qPrintable(appended.error));
                std::exit(1);
            }
        }
    }
}

// Takes the vector by value so sorting leaves the caller's order alone; for an even count it picks
// the upper middle. It needs at least one value, which main's minimum of one round ensures.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Times the whole writeSpanReport over every day of 2025. The clock is read before the error
// check, so printing a failure is never counted.
double ourReport(const QString& folder, files::FileSystem& calls) {
    QElapsedTimer clock;
    clock.start();
    const sales::WrittenReport written =
        sales::writeSpanReport(folder, QDate(2025, 1, 1), QDate(2025, 12, 31), calls);
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    if (!written.error.isEmpty()) {
        std::fprintf(stderr, "the report failed: %s\n", qPrintable(written.error));
        std::exit(1);
    }
    return seconds;
}

// Where the time of one thread goes: the files' bytes alone, then each day read back
// (readSalesDay), then summed as well.
struct Parts {
    double bytes = 0, read = 0, summed = 0;
};
// Three passes over the same files, each timed alone. Every pass adds into size (bytes, then sales
// read, then sales summed), so each pass's work feeds a value that is checked at the end.
Parts ourParts(const QString& folder) {
    const QStringList names = QDir(folder).entryList({QStringLiteral("sales-*.csv")});
    Parts parts;
    QElapsedTimer clock;
    clock.start();
    qint64 size = 0;
    for (const QString& name : names) {
        QFile file(QDir(folder).filePath(name));
        if (file.open(QIODevice::ReadOnly))
            size += file.readAll().size();
    }
    parts.bytes = double(clock.nsecsElapsed()) / 1e9;
    clock.start();
    for (const QString& name : names)
        size += qint64(sales::readSalesDay(QDir(folder).filePath(name)).sales.size());
    parts.read = double(clock.nsecsElapsed()) / 1e9;
    clock.start();
    for (const QString& name : names)
        size += sales::summarize(sales::readSalesDay(QDir(folder).filePath(name)).sales).sales;
    parts.summed = double(clock.nsecsElapsed()) / 1e9;
    // A zero total means no file was read at all, and the timings would be empty.
    if (size == 0)
        std::exit(1);
    return parts;
}

// The script times only its loop with perf_counter and prints one line: seconds, file count and
// row count, separated by spaces. pythonRead splits on those spaces.
const char* const PythonReader = R"(import csv, glob, sys, time
paths = sorted(glob.glob(sys.argv[1] + '/sales-*.csv'))
start = time.perf_counter()
rows = 0
for path in paths:
    with open(path, newline='', encoding='utf-8') as f:
        for row in csv.reader(f):
            rows += 1
print(time.perf_counter() - start, len(paths), rows)
)";

// Waits at most 600000 ms, ten minutes. Failing to start, running too long or exiting non-zero
// ends the benchmark with Python's error output.
double pythonRead(const QString& folder, qint64& files, qint64& rows) {
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), QString::fromLatin1(PythonReader), folder});
    if (!python.waitForFinished(600000) || python.exitCode() != 0) {
        std::fprintf(stderr, "python3 failed: %s\n", python.readAllStandardError().constData());
        std::exit(1);
    }
    // value() gives an empty array for a missing field, which then reads as 0.
    const QList<QByteArray> said = python.readAllStandardOutput().trimmed().split(' ');
    files = said.value(1).toLongLong();
    rows = said.value(2).toLongLong();
    return said.value(0).toDouble();
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // Seven rounds by default; atoi gives 0 for a non-number, which is raised to 1 so median never
    // sees an empty vector.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    // Made even when a folder is given, in which case it stays unused and is removed at exit.
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench-report-XXXXXX"));
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : dir.path();
    QElapsedTimer clock;
    clock.start();
    // The printed time covers only this check when the folder is reused, and the whole year's
    // writing otherwise.
    if (QDir(folder).entryList({QStringLiteral("sales-*.csv")}).size() != Days)
        writeYear(folder);
    qint64 bytes = 0;
    for (const QFileInfo& file : QDir(folder).entryInfoList({QStringLiteral("sales-*.csv")}))
        bytes += file.size();
    std::printf("A year of the record: %d days of %d sales, %.1f MB, written in %.1f s\n", Days,
                SalesADay, double(bytes) / 1e6, double(clock.elapsed()) / 1000.0);

    OneThread oneThread;
    std::vector<double> ours, oursOne, python, bytesAlone, read, summed;
    qint64 files = 0, rows = 0;
    // A first round of each warms the page cache; it is not counted.
    ourReport(folder, files::FileSystem::local());
    pythonRead(folder, files, rows);
    // Each round runs the four measurements in the same order, so each one follows the same
    // predecessor and sees a page cache warmed the same way.
    for (int round = 0; round < rounds; ++round) {
        ours.push_back(ourReport(folder, files::FileSystem::local()));
        oursOne.push_back(ourReport(folder, oneThread));
        python.push_back(pythonRead(folder, files, rows));
        const Parts parts = ourParts(folder);
        bytesAlone.push_back(parts.bytes);
        read.push_back(parts.read);
        summed.push_back(parts.summed);
    }
    std::printf("Python's csv.reader reads %lld files, %lld rows\n", files, rows);
    std::printf("%-44s %8s\n", qPrintable(QStringLiteral("median of %1 rounds").arg(rounds)),
                "seconds");
    std::printf("%-44s %8.3f\n", "our span report (read, sum, page)", median(ours));
    std::printf("%-44s %8.3f\n", "our span report on one thread", median(oursOne));
    std::printf("%-44s %8.3f\n", "  of which: the files' bytes alone", median(bytesAlone));
    std::printf("%-44s %8.3f\n", "  the days read back (readSalesDay)", median(read));
    std::printf("%-44s %8.3f\n", "  the days read back and summed", median(summed));
    std::printf("%-44s %8.3f\n", "Python csv.reader, reading only", median(python));
    // A ratio above 1 means Python's reading alone takes longer than our whole report.
    std::printf("Python's reading takes %.2f times as long as our report (%.2f on one thread)\n",
                median(python) / median(ours), median(python) / median(oursOne));
    return 0;
}
