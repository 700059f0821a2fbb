// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Writing the record step by step, at the first sales of the day against the 10,000th, with the
// real fsync and without it (which leaves the work that would grow with the file, if any): a
// sale's first step (which opens the day's file and reads its end for the sale's number), each
// step after it (one line under the lock, not flushed), and the sale's end (its closing line and
// the fsync). Then reading the 10,000-sale day back and building its page.
//
//   build/bench/bin/bench_sales [sales]

#include "sales/DayReport.h"
#include "sales/SalesDay.h"
#include "sales/SalesLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimeZone>
#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tillwick;

namespace {

// A zero return makes each fsync free, leaving only the work that might grow with the file.
class NoSync : public files::FileSystem {
public:
    int syncFile(int) override { return 0; }
};

// Dereferences unchecked, so every literal passed must parse.
Money m(const char* text) {
    return *Money::fromText(QString::fromLatin1(text));
}

// Amounts agree with one another: 2.49 + 3.5 + 1.25 = 7.24, and with 8% that is 7.8192, giving
// 7.82. The coupon brings the tender to 7.32, and 10 paid leaves 2.68. The third name cycles
// through 40 variants by i % 40.
EndedSale aSale(int i) {
    EndedSale sale;
    sale.items = {{QStringLiteral("Milk"), m("2.49")},
                  {QStringLiteral("Bread, sourdough"), m("3.5")},
                  {QStringLiteral("Scone %1").arg(i % 40), m("1.25")}};
    sale.taxPercent = m("8");
    sale.total = m("7.82");
    sale.coupons = {m("-0.5")};
    sale.tender = m("7.32");
    sale.paid = m("10");
    sale.change = m("2.68");
    return sale;
}

// Converts nanoseconds to microseconds.
double median(std::vector<qint64> v) {
    std::sort(v.begin(), v.end());
    return double(v[v.size() / 2]) / 1000.0;
}

void fail(const sales::SalesLog& log, const char* what, int sale) {
    std::fprintf(stderr, "%s of sale %d failed: %s\n", what, sale, qPrintable(log.lastError()));
    std::exit(1);
}

void run(const char* label, files::FileSystem& calls, int count) {
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench-sales-XXXXXX"));
    sales::SalesLog log(dir.path(), calls);
    const QDateTime at(QDate(2026, 3, 14), QTime(12, 0), QTimeZone(3600));
    // A fixed clock puts every sale in the same day's file, so it grows to count sales and the
    // last hundred measure the largest file.
    log.setClock([&at] { return at; });
    const auto n = static_cast<std::size_t>(count);
    std::vector<qint64> first(n), steps, ends(n);
    steps.reserve(n * 6);
    QElapsedTimer clock;
    for (int i = 0; i < count; ++i) {
        const EndedSale sale = aSale(i);
        // Running totals after each item with 8% tax: 2.49 × 1.08 = 2.6892 gives 2.69, and 5.99 ×
        // 1.08 = 6.4692 gives 6.47.
        const char* const totals[] = {"2.69", "6.47", "7.82"};
        for (std::size_t item = 0; item < sale.items.size(); ++item) {
            clock.start();
            if (!log.itemRungUp(sale.items[item].name, sale.items[item].price, sale.taxPercent,
                                m(totals[item])))
                fail(log, "a ring-up", i + 1);
            const qint64 took = clock.nsecsElapsed();
            if (item == 0)
                first[std::size_t(i)] = took;
            else
                steps.push_back(took);
        }
        clock.start();
        const bool ok = log.tendered(sale.taxPercent, sale.total) &&
                        log.couponTaken(sale.coupons[0]) &&
                        log.paymentTaken(*sale.paid, *sale.change);
        // The three steps are timed together and split evenly, so each sale adds one averaged
        // entry here on top of its two later ring-ups. The && stops at the first failure, and fail
        // then ends the run.
        steps.push_back(clock.nsecsElapsed() / 3);
        if (!ok)
            fail(log, "a step", i + 1);
        clock.start();
        // A sale still open after saleEnded counts as a failure, just like a refused end.
        if (!log.saleEnded(sale, SaleEnd::Completed) || log.openSale() != 0)
            fail(log, "the end", i + 1);
        ends[std::size_t(i)] = clock.nsecsElapsed();
    }
    // Three entries per sale: the second and third ring-ups and the averaged tender, coupon and
    // payment step.
    const std::size_t stepsPerSale = steps.size() / n;
    // Median of the half-open slice [from, to).
    auto span = [](const std::vector<qint64>& v, std::size_t from, std::size_t to) {
        return median(std::vector<qint64>(v.begin() + qsizetype(from), v.begin() + qsizetype(to)));
    };
    const QString path = log.days().recordPath({at.date()});
    // With the default 10000 sales, the columns are sales 1–100 and 9901–10000.
    std::printf("%s, file of %lld bytes (median us)    sales 1-100   sales %d-%d\n", label,
                QFileInfo(path).size(), count - 99, count);
    std::printf("  first step (opens the file)  %12.1f %13.1f\n", span(first, 0, 100),
                span(first, n - 100, n));
    std::printf("  each step after it           %12.1f %13.1f\n",
                span(steps, 0, 100 * stepsPerSale),
                span(steps, steps.size() - 100 * stepsPerSale, steps.size()));
    std::printf("  end of sale (with its flush) %12.1f %13.1f\n", span(ends, 0, 100),
                span(ends, n - 100, n));

    // Read-back and restart are measured only once, after the run with the real fsync.
    if (&calls != &files::FileSystem::local())
        return;
    clock.start();
    const sales::SalesDay day = sales::readSalesDay(path);
    const double readMs = double(clock.nsecsElapsed()) / 1e6;
    clock.start();
    const QString html = sales::dayReportHtml({at.date()}, day, path);
    const double pageMs = double(clock.nsecsElapsed()) / 1e6;
    std::printf("reading %zu sales back: %.1f ms; their page (%lld characters): %.1f ms\n",
                day.sales.size(), readMs, qint64(html.size()), pageMs);
    clock.start();
    // A fresh log on the same folder, as a restart would make one, built with its default calls.
    sales::SalesLog start(dir.path());
    const qint64 closed = start.closeInterrupted();
    std::printf("a start looking for a sale left open: %.1f ms (%lld closed)\n",
                double(clock.nsecsElapsed()) / 1e6, closed);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // At least 200 sales, so the first and last hundred never overlap.
    const int count = argc > 1 ? std::max(200, std::atoi(argv[1])) : 10000;
    NoSync noSync;
    // Each run writes into its own temporary folder, so the second starts from an empty day as
    // well.
    run("without fsync", noSync, count);
    run("with fsync", files::FileSystem::local(), count);
    return 0;
}
