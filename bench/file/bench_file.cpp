// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saving and loading inventories of 1,000, 10,000 and 100,000 rows through the program's own
// commands, beside reading and writing the same bytes raw and beside QSettings (IniFormat) on
// the same file. A load counts until the four inventory columns show the rows.
//
//   tools/bench-file [benchmark options]

#include "inventory/Inventory.h"
#include "inventory/InventoryFile.h"
#include "inventory/view/InventoryPage.h"
#include "port/Interaction.h"

#include <QApplication>
#include <QFile>
#include <QListView>
#include <QSettings>
#include <QTemporaryDir>
#include <QThreadPool>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace tillwick;

namespace {

// Times saving and loading an inventory through InventoryFile's commands at 1,000, 10,000 and
// 100,000 rows, beside writing and reading the same bytes with bare system calls and beside
// QSettings in INI format, all as Google Benchmark cases. Each case builds a Saved fixture: a
// temporary folder holding one saved inventory, whose byte count gives the bytes-per-second
// figure. Prompts are always answered with FileName, so every save and load targets that one file
// in the folder. The Recorder reporter keeps the real time of each run, and summary() turns those
// times into ratios and per-row costs once all cases have run.
const QString FileName = QStringLiteral("bench.inv");

// Answers every prompt with the file name; any message spoils the run.
class Answers : public Interaction {
public:
    // Save and Load both ask for a name, and both get this one, so they write and read the same
    // file in the fixture's folder.
    QString prompt(const QString&, const QString&) override { return FileName; }
    void message(const QString& text, MessageIcon) override {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
        std::abort();
    }
    void beep() override {}
};

// The fields cycle with the row number. Row 1234, for example, gets price "34.99" (1234 % 50),
// quantity "34" (1234 % 200) and barcode "234" (1234 % 1000). Barcodes therefore repeat every
// 1,000 rows.
std::vector<InventoryRow> makeRows(int count) {
    std::vector<InventoryRow> rows;
    rows.reserve(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k)
        rows.push_back({QStringLiteral("Bake sale item number %1").arg(k),
                        QString::number(k % 50) + QStringLiteral(".99"), QString::number(k % 200),
                        QString::number(k % 1000)});
    return rows;
}

// An inventory of n rows saved once in a folder of its own.
struct Saved {
    // The members are built in declaration order, so folder, answers and inventory exist before
    // file, which refers to all three. The file is read back after the save, so the byte count is
    // the real size on disk.
    explicit Saved(int count)
        : file(inventory, answers, folder.path()) {
        inventory.table().append(makeRows(count));
        file.cmdSave();
        path = folder.filePath(FileName);
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            qFatal("cannot read %s back", qPrintable(path));
        bytes = f.readAll();
    }

    QTemporaryDir folder;
    Answers answers;
    Inventory inventory{answers};
    InventoryFile file;
    QString path;
    QByteArray bytes;
};

// N is the row count, which lets the oN complexity fit line up time against rows; the bytes figure
// is iterations times the file's size.
void finish(benchmark::State& state, qsizetype bytes) {
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes);
}

void touch(const QString& path) {
    // QSettings keeps a parsed file while its size and time stay the same; a new time makes
    // every run read the file as a program starting would.
    static qint64 second = 1'000'000'000;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        qFatal("cannot open %s", qPrintable(path));
    // Opening in ReadWrite without truncation leaves the bytes as they were. Only the modification
    // time moves, one second later than the previous call to touch.
    file.setFileTime(QDateTime::fromSecsSinceEpoch(++second), QFileDevice::FileModificationTime);
}

void writeRaw(const QString& path, const QByteArray& bytes, bool sync) {
    // O_TRUNC makes each run rewrite the whole file from empty. The loop below carries on when
    // write() puts only part of the buffer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t put =
            ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (put <= 0)
            std::abort();
        done += put;
    }
    // rawWrite passes true and rawWriteNoFlush passes false, so the two cases differ only by this
    // fsync.
    if (sync)
        ::fsync(fd);
    ::close(fd);
}

void save(benchmark::State& state) {
    Saved saved(static_cast<int>(state.range(0)));
    for (auto _ : state)
        saved.file.cmdSave();
    finish(state, saved.bytes.size());
}

// The file is removed with the timer paused, so each timed save creates the file anew instead of
// overwriting it as save() does.
void saveNew(benchmark::State& state) {
    Saved saved(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(saved.path);
        state.ResumeTiming();
        saved.file.cmdSave();
    }
    finish(state, saved.bytes.size());
}

void rawWrite(benchmark::State& state) {
    Saved saved(static_cast<int>(state.range(0)));
    for (auto _ : state)
        writeRaw(saved.path, saved.bytes, true);
    finish(state, saved.bytes.size());
}

void rawWriteNoFlush(benchmark::State& state) {
    Saved saved(static_cast<int>(state.range(0)));
    for (auto _ : state)
        writeRaw(saved.path, saved.bytes, false);
    finish(state, saved.bytes.size());
}

void qsettingsSave(benchmark::State& state) {
    Saved saved(static_cast<int>(state.range(0)));
    const auto& rows = saved.inventory.table().rows();
    for (auto _ : state) {
        state.PauseTiming();
        touch(saved.path);
        state.ResumeTiming();
        // The QSettings object is built inside the timed region, so parsing the existing file
        // counts toward the save. touch() above makes sure that parse really happens on every run.
        QSettings settings(saved.path, QSettings::IniFormat);
        // The keys mirror the inventory file's sections and names, so the output has the same
        // shape as the program's own save.
        settings.setValue(QStringLiteral("ListCount/ListCount"), QString::number(rows.size()));
        settings.setValue(QStringLiteral("Tax/Tax"), saved.inventory.taxText());
        for (size_t k = 0; k < rows.size(); ++k) {
            const QString prefix = QStringLiteral("Item%1/").arg(k);
            settings.setValue(prefix + QStringLiteral("ItemName"), rows[k].name());
            settings.setValue(prefix + QStringLiteral("ItemPrice"), rows[k].price());
            settings.setValue(prefix + QStringLiteral("ItemQuantity"), rows[k].quantity());
            settings.setValue(prefix + QStringLiteral("ItemBarcode"), rows[k].barcode());
        }
        // sync() is where QSettings writes the file, so the write falls inside the timed region.
        settings.sync();
    }
    finish(state, saved.bytes.size());
}

// The inventory page, on screen, with its four columns on the inventory's table.
struct Columns {
    Columns(Inventory& inventory, Interaction& interaction)
        : page(inventory, interaction) {
        // The page is shown and its pending events are handled before any timing starts, so the
        // first load does not also pay for building the page.
        page.show();
        QCoreApplication::processEvents();
    }

    // Returns once every column shows the first rows.
    void showRows(int count) {
        // Processing events first runs what the load posted, such as model resets and delayed
        // layout, before the views are painted.
        QCoreApplication::processEvents();
        const QList<QListView*> views = page.findChildren<QListView*>();
        // The page is expected to hold exactly four list views; any other count stops the run.
        if (views.size() != 4)
            std::abort();
        for (QListView* view : views) {
            // repaint() paints at once instead of scheduling a paint. A valid index at (2, 2) then
            // shows that the top row has been laid out in the viewport.
            view->viewport()->repaint();
            if (view->model()->rowCount() != count ||
                (count > 0 && !view->indexAt({2, 2}).isValid()))
                std::abort();
        }
    }

    InventoryPage page;
};

void load(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Saved saved(count);
    Columns columns(saved.inventory, saved.answers);
    for (auto _ : state) {
        // The same saved file is loaded again on every iteration, replacing the rows left by the
        // previous load.
        saved.file.cmdLoad();
        columns.showRows(count);
        // The rows a load replaced are freed on a worker thread; between a person's loads that
        // is long done, so it is not left to run into the next one.
        state.PauseTiming();
        QThreadPool::globalInstance()->waitForDone();
        state.ResumeTiming();
    }
    finish(state, saved.bytes.size());
}

void rawRead(benchmark::State& state) {
    Saved saved(static_cast<int>(state.range(0)));
    const QByteArray name = QFile::encodeName(saved.path);
    for (auto _ : state) {
        const int fd = ::open(name.constData(), O_RDONLY);
        struct stat status {};
        ::fstat(fd, &status);
        QByteArray bytes(static_cast<qsizetype>(status.st_size), Qt::Uninitialized);
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t got =
                ::read(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done));
            if (got <= 0)
                std::abort();
            done += got;
        }
        ::close(fd);
        // DoNotOptimize keeps the compiler from dropping the reads as unused work.
        benchmark::DoNotOptimize(bytes.data());
    }
    finish(state, saved.bytes.size());
}

void qsettingsLoad(benchmark::State& state) {
    Saved saved(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        touch(saved.path);
        state.ResumeTiming();
        QSettings settings(saved.path, QSettings::IniFormat);
        // The row count comes from ListCount, as the program's loader would take it. A mismatch
        // with the case's size stops the run.
        const int count = settings.value(QStringLiteral("ListCount/ListCount")).toInt();
        QString tax = settings.value(QStringLiteral("Tax/Tax")).toString();
        std::vector<InventoryRow> rows;
        rows.reserve(static_cast<size_t>(count));
        for (int k = 0; k < count; ++k) {
            const QString prefix = QStringLiteral("Item%1/").arg(k);
            rows.push_back({settings.value(prefix + QStringLiteral("ItemName")).toString(),
                            settings.value(prefix + QStringLiteral("ItemPrice")).toString(),
                            settings.value(prefix + QStringLiteral("ItemQuantity")).toString(),
                            settings.value(prefix + QStringLiteral("ItemBarcode")).toString()});
        }
        if (static_cast<int>(rows.size()) != state.range(0))
            std::abort();
        benchmark::DoNotOptimize(rows.data());
        benchmark::DoNotOptimize(tax);
    }
    finish(state, saved.bytes.size());
}

// Registered below as the "min" statistic, which is computed only when repetitions are asked for.
double fastest(const std::vector<double>& times) {
    return *std::min_element(times.begin(), times.end());
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1'000)->Arg(10'000)->Arg(100'000);
    // UseRealTime measures wall-clock time, which also counts work done on other threads and the
    // wait for the disk. It also makes every run name end in "/real_time", which Recorder::time()
    // builds into its lookup key.
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity(benchmark::oN);
    // On a shared machine the fastest of several repetitions is the steadiest figure.
    b->ComputeStatistics("min", fastest);
}

BENCHMARK(save)->Apply(sizes);
BENCHMARK(saveNew)->Apply(sizes);
BENCHMARK(rawWrite)->Apply(sizes);
BENCHMARK(rawWriteNoFlush)->Apply(sizes);
BENCHMARK(qsettingsSave)->Apply(sizes);
BENCHMARK(load)->Apply(sizes);
BENCHMARK(rawRead)->Apply(sizes);
BENCHMARK(qsettingsLoad)->Apply(sizes);

// Shows the runs as usual and keeps their times for the summary.
class Recorder : public benchmark::ConsoleReporter {
public:
    Recorder()
        : ConsoleReporter(OO_Tabular) {}
    // For each name, the first plain iteration run is stored. A "min" aggregate of that name, when
    // repetitions produce one, replaces it. Medians are kept apart for the last table of the
    // summary. Runs that reported an error are skipped.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            // One repetition: its time; several: the fastest of them.
            if (run.run_type == Run::RT_Iteration && !times.count(run.run_name.str()))
                times[run.run_name.str()] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min")
                times[run.run_name.str()] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.str()] = run.GetAdjustedRealTime();
        }
    }
    // The key looks like "save/1000/real_time". A case that was not run, for example one left out
    // by a filter, yields 0, which ratio() prints as "-". When no medians were recorded at all,
    // the plain times are used instead.
    double time(const char* name, int rows, bool median = false) const {
        const auto& from = median && !medians.empty() ? medians : times;
        const auto found = from.find(std::string(name) + "/" + std::to_string(rows) + "/real_time");
        if (found == from.end())
            return 0;
        return found->second;
    }
    std::map<std::string, double> times;   // milliseconds
    std::map<std::string, double> medians; // of several repetitions
};

// "a / b" to one decimal, or "-" when either was not measured.
std::string ratio(double a, double b) {
    // Zero or negative stands for "not measured", so no division is made.
    if (a <= 0 || b <= 0)
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", a / b);
    return text;
}

void summary(const Recorder& r) {
    std::printf("\nSummary (milliseconds, the fastest repetition; ratios at the same size)\n");
    std::printf("%8s %9s %9s %10s %7s %10s %8s | %8s %9s %7s %10s %8s\n", "rows", "save",
                "save new", "raw write", "x raw", "QSettings", "QS/save", "load", "raw read",
                "x raw", "QSettings", "QS/load");
    for (int rows : {1'000, 10'000, 100'000}) {
        // The slower of the two saves is used for the ratios, as the note printed at the end
        // states.
        const double save = std::max(r.time("save", rows), r.time("saveNew", rows));
        const double rawWrite = r.time("rawWrite", rows), qsSave = r.time("qsettingsSave", rows);
        const double load = r.time("load", rows), rawRead = r.time("rawRead", rows);
        const double qsLoad = r.time("qsettingsLoad", rows);
        // A size is skipped when none of its six cases produced a time.
        if (save + rawWrite + qsSave + load + rawRead + qsLoad == 0)
            continue;
        std::printf("%8d %9.2f %9.2f %10.2f %7s %10.1f %8s | %8.2f %9.3f %7s %10.1f %8s\n", rows,
                    r.time("save", rows), r.time("saveNew", rows), rawWrite,
                    ratio(save, rawWrite).c_str(), qsSave, ratio(qsSave, save).c_str(), load,
                    rawRead, ratio(load, rawRead).c_str(), qsLoad, ratio(qsLoad, load).c_str());
    }
    std::printf("\nPer row (microseconds): growth is linear when a column stays level\n");
    std::printf("%8s %9s %9s %9s\n", "rows", "save", "save new", "load");
    for (int rows : {1'000, 10'000, 100'000})
        std::printf("%8d %9.3f %9.3f %9.3f\n", rows, 1000 * r.time("save", rows) / rows,
                    1000 * r.time("saveNew", rows) / rows, 1000 * r.time("load", rows) / rows);
    std::printf("\nMedians of the repetitions instead: QSettings against the program\n");
    std::printf("%8s %9s %9s\n", "rows", "QS/save", "QS/load");
    for (int rows : {1'000, 10'000, 100'000}) {
        // These are the same ratios as in the first table, but taken from medians, which exist
        // only when the benchmarks ran with repetitions.
        const double save = std::max(r.time("save", rows, true), r.time("saveNew", rows, true));
        std::printf("%8d %9s %9s\n", rows, ratio(r.time("qsettingsSave", rows, true), save).c_str(),
                    ratio(r.time("qsettingsLoad", rows, true), r.time("load", rows, true)).c_str());
    }
    std::printf("\n(\"x raw\" and \"QS/save\" use the slower of the two saves.)\n");
}

} // namespace

int main(int argc, char** argv) {
    // An offscreen platform is set only when none was chosen, so a display can still be picked
    // from outside.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The QApplication must exist before any case runs, because load builds widgets.
    QApplication app(argc, argv);
    // Initialize takes out the benchmark flags it knows. Anything left over is reported, and the
    // program exits with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    // The summary prints only after all cases have run, from the times the recorder kept.
    summary(recorder);
    benchmark::Shutdown();
    return 0;
}
