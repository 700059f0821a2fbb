// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Appending a sale to a day's record, at the first sales of the day against the 10,000th, with
// the real fsync and without it (which leaves the work that would grow with the file, if any).
// Then reading the 10,000-sale day back and building its page.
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

class NoSync : public files::FileSystem {
public:
    int syncFile(int) override { return 0; }
};

EndedSale aSale(int i) {
    auto m = [](const char* text) { return *Money::fromText(QString::fromLatin1(text)); };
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

double median(std::vector<qint64> v) {
    std::sort(v.begin(), v.end());
    return double(v[v.size() / 2]) / 1000.0;
}

void run(const char* label, files::FileSystem& calls, int count) {
    QTemporaryDir dir(QDir::currentPath() + QStringLiteral("/bench-sales-XXXXXX"));
    sales::SalesLog log(dir.path(), calls);
    const QDateTime at(QDate(2026, 3, 14), QTime(12, 0), QTimeZone(3600));
    std::vector<qint64> times(static_cast<std::size_t>(count));
    QElapsedTimer clock;
    for (int i = 0; i < count; ++i) {
        clock.start();
        const auto appended = log.append(aSale(i), at.addSecs(i * 3));
        times[std::size_t(i)] = clock.nsecsElapsed();
        if (appended.number != i + 1) {
            std::fprintf(stderr, "append %d failed: %s\n", i + 1, qPrintable(appended.error));
            std::exit(1);
        }
    }
    const std::vector<qint64> first(times.begin(), times.begin() + 100);
    const std::vector<qint64> last(times.end() - 100, times.end());
    const QString path = log.pathFor(at.date());
    std::printf("%-14s sales 1-100: median %8.1f us   sales %d-%d: median %8.1f us   file %lld "
                "bytes\n",
                label, median(first), count - 99, count, median(last), QFileInfo(path).size());

    if (&calls != &files::FileSystem::local())
        return;
    clock.start();
    const sales::SalesDay day = sales::readSalesDay(path);
    const double readMs = double(clock.nsecsElapsed()) / 1e6;
    clock.start();
    const QString html = sales::dayReportHtml(at.date(), day, path);
    const double pageMs = double(clock.nsecsElapsed()) / 1e6;
    std::printf("reading %zu sales back: %.1f ms; their page (%lld characters): %.1f ms\n",
                day.sales.size(), readMs, qint64(html.size()), pageMs);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::max(200, std::atoi(argv[1])) : 10000;
    NoSync noSync;
    run("without fsync", noSync, count);
    run("with fsync", files::FileSystem::local(), count);
    return 0;
}
