// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every command of the register timed through its own main window, offscreen, with 1,000 and
// with 100,000 rows loaded. A command counts from its click until the window is done with it:
// the events it posted have been processed (among them the columns' delayed layout) and every
// visible window of the register has been painted afresh. A scanner burst counts from the first
// key of its first code until the window is done with the last code, and is shown per code:
// once with the register's own 3-digit code, once with product barcodes on and an EAN-13 code
// per row. Each ring-up writes a line to the sales record (in a temporary data folder); the cost
// of that one write is also measured on its own, last, and so is finding a row by its code.
//
//   tools/bench-commands [rounds [text in the names of the commands to run]]

#include "app/HelpPage.h"
#include "app/RegisterWindow.h"
#include "checkout/Sale.h"
#include "inventory/Barcode.h"
#include "inventory/Inventory.h"
#include "port/Interaction.h"
#include "ui/Branding.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStyleFactory>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <map>
#include <random>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>
#include <vector>

using namespace tillwick;

namespace {

constexpr int SaleLines = 1000;
constexpr int BurstCodes = 20;
constexpr int FolderFiles = 10'000;
constexpr double Frame = 1000.0 / 60;

// Answers the prompts it is given, in order; an unexpected prompt or any message spoils the run.
class Script : public Interaction {
public:
    QStringList answers;

    QString prompt(const QString& title, const QString&) override {
        if (answers.isEmpty())
            qFatal("unexpected prompt: %s", qPrintable(title));
        return answers.takeFirst();
    }
    void message(const QString& text, MessageIcon) override {
        qFatal("unexpected message: %s", qPrintable(text));
    }
    void beep() override {}
};

// The EAN-13 code of row `k` of an inventory: an in-store number (prefix 200) and its check
// digit.
QString productCode(int k) {
    const QString digits = QStringLiteral("200%1").arg(k, 9, 10, QChar(u'0'));
    return digits + QString::number(gs1CheckDigit(digits));
}

// An inventory file of `rows` rows. The item rung up, code 999, is the last row, so finding it
// scans them all; every other row has an EAN-13 code (productCode()), longer than the register's
// own codes can be, so that they never match one.
void writeInventory(const QString& path, int rows) {
    QByteArray text =
        "[ListCount]\r\nListCount=" + QByteArray::number(rows) + "\r\n[Tax]\r\nTax=8\r\n";
    for (int k = 0; k < rows; ++k) {
        const QByteArray code = k == rows - 1 ? "999" : productCode(k).toLatin1();
        text += "[Item" + QByteArray::number(k) + "]\r\nItemName=Bake sale item number " +
                QByteArray::number(k) + "\r\nItemPrice=" + QByteArray::number(k % 50) +
                ".99\r\nItemQuantity=1000000\r\nItemBarcode=" + code + "\r\n";
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The register with an inventory of `rows` rows, driven through its controls as found by name.
class Register {
public:
    Register(int rows, const QString& fileName)
        : rows_(rows)
        , fileName_(fileName)
        , window_(script_, help_) {
        window_.show();
        settle();
        load();
        showTab(RegisterWindow::PurchaseTab); // builds the Purchase page
        showTab(RegisterWindow::EditInventoryTab);
    }

    int rows() const { return rows_; }

    template <typename T> T* control(const char* name) {
        T* found = window_.findChild<T*>(QLatin1StringView(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    void click(const char* button) { control<QPushButton>(button)->click(); }
    void answer(QStringList answers) { script_.answers = std::move(answers); }
    void checkAnswered() {
        if (!script_.answers.isEmpty())
            qFatal("a prompt was not asked");
    }
    int inventorySize() { return window_.inventory().table().size(); }
    // As the Settings window's OK passes the setting on: the inventory takes it, the pages follow.
    void setProductBarcodes(bool on) { window_.inventory().setProductBarcodes(on); }
    Sale& sale() { return window_.sale(); }
    const InventoryTable& table() { return window_.inventory().table(); }

    // Done: what the command posted has been processed and every window of the register shown
    // has been painted in full.
    void settle() {
        QCoreApplication::processEvents();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && (top == &window_ || !qobject_cast<RegisterWindow*>(top)))
                top->repaint();
    }

    // The inventory as the Load command leaves it, with the old rows freed.
    void load() {
        answer({fileName_});
        click("cmdLoad");
        checkAnswered();
        QThreadPool::globalInstance()->waitForDone();
        settle();
        if (inventorySize() != rows_)
            qFatal("not loaded");
    }
    // The loaded rows, though perhaps changed since. (Load is a command of the Edit tab.)
    void ensureRows() {
        if (inventorySize() == rows_)
            return;
        showTab(RegisterWindow::EditInventoryTab);
        load();
    }

    void showTab(RegisterWindow::Tab tab) {
        auto* bar = control<QTabBar>("SSTab1Tabs");
        if (bar->currentIndex() != tab)
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        settle();
    }

    // No row and no purchase line selected, so that a click on either is a new pick.
    void deselect() {
        window_.inventory().clearSelection();
        sale().selectLine(-1);
    }

    // Clicks the row shown `below` rows under the top of a column.
    void clickVisibleRow(const char* list, int below) {
        auto* view = control<QListView>(list);
        const QModelIndex top = view->indexAt({2, 2});
        const QModelIndex row = view->model()->index(top.row() + below, view->modelColumn());
        if (!row.isValid())
            qFatal("no row to click in %s", list);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(row).center());
    }

    void fillEditBoxes(const char* barcode) {
        control<QLineEdit>("txtItemName")->setText(QStringLiteral("Cinnamon scones"));
        control<QLineEdit>("txtItemPrice")->setText(QStringLiteral("2.25"));
        control<QLineEdit>("txtItemQ")->setText(QStringLiteral("12"));
        control<QLineEdit>("txtItemBar")->setText(QLatin1StringView(barcode));
    }

    // A sale of `count` lines, the last one selected, on the Purchase tab.
    void saleOfLines(bool tenderPanel, int count = SaleLines) {
        ensureRows();
        showTab(RegisterWindow::PurchaseTab);
        Sale& s = sale();
        if (s.panelShown() && !tenderPanel) {
            answer({QStringLiteral("yes")});
            click("cmdNew");
            checkAnswered();
        }
        while (s.lines().size() > count)
            s.lines().remove(s.lines().size() - 1);
        while (s.lines().size() < count)
            s.lines().append({QStringLiteral("Bake sale item"), QStringLiteral("2.49")});
        if (!s.recomputeTotal())
            qFatal("no total");
        if (tenderPanel && !s.panelShown())
            click("cmdDone");
        settle();
    }

    void closeOtherWindows() {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && !qobject_cast<RegisterWindow*>(top))
                top->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settle();
    }

private:
    int rows_;
    QString fileName_;
    Script script_;
    HelpPage help_{{}, [](const QUrl&) { return true; }};
    RegisterWindow window_;
};

struct Command {
    const char* name;
    std::function<void(Register&)> prepare; // untimed, followed by settle()
    std::function<void(Register&)> run;     // timed, with the settle() after it
    std::function<void(Register&)> check;   // untimed: the command did what it should
    int units = 1;                          // the times are shown per unit
};

void expect(bool ok, const char* what) {
    if (!ok)
        qFatal("command went wrong: %s", what);
}

std::vector<Command> commands() {
    using R = Register;
    static int priceTurn = 0;
    return {
        {"select a row",
         [](R& r) {
             r.showTab(RegisterWindow::EditInventoryTab);
             r.ensureRows();
             r.deselect();
             r.clickVisibleRow("lstInv", 2);
         },
         [](R& r) { r.clickVisibleRow("lstInv", 3); },
         [](R& r) {
             expect(r.control<QLineEdit>("txtItemName")->text().startsWith("Bake sale item"),
                    "select");
         }},
        {"Add New Item, first after a load",
         [](R& r) {
             r.showTab(RegisterWindow::EditInventoryTab);
             r.load();
             r.fillEditBoxes("998");
         },
         [](R& r) { r.click("cmdAdd"); },
         [](R& r) { expect(r.inventorySize() == r.rows() + 1, "add"); }},
        {"Add New Item, second after a load",
         [](R& r) {
             r.showTab(RegisterWindow::EditInventoryTab);
             r.load();
             r.fillEditBoxes("998");
             r.click("cmdAdd");
             r.settle();
             r.fillEditBoxes("997");
         },
         [](R& r) { r.click("cmdAdd"); },
         [](R& r) { expect(r.inventorySize() == r.rows() + 2, "second add"); }},
        {"Modify",
         [](R& r) {
             r.showTab(RegisterWindow::EditInventoryTab);
             r.ensureRows();
             r.deselect();
             r.clickVisibleRow("lstInv", 2);
             r.settle();
             r.control<QLineEdit>("txtItemPrice")->setText(++priceTurn % 2 ? "3.50" : "3.75");
         },
         [](R& r) { r.click("cmdMod"); },
         [](R& r) { expect(r.control<QLineEdit>("txtItemName")->text().isEmpty(), "modify"); }},
        {"Delete Selected",
         [](R& r) {
             r.showTab(RegisterWindow::EditInventoryTab);
             r.ensureRows();
             r.deselect();
             r.clickVisibleRow("lstInv", 2);
         },
         [](R& r) { r.click("cmdDelete"); },
         [](R& r) { expect(r.inventorySize() == r.rows() - 1, "delete"); }},
        {"Delete All",
         [](R& r) {
             r.showTab(RegisterWindow::EditInventoryTab);
             r.ensureRows();
             r.answer({QStringLiteral("yes")});
         },
         [](R& r) { r.click("cmdDeleteAll"); },
         [](R& r) {
             r.checkAnswered();
             expect(r.inventorySize() == 0, "delete all");
         }},
        {"Browse (10,000 files)",
         [](R& r) {
             r.showTab(RegisterWindow::EditInventoryTab);
             r.closeOtherWindows();
             r.answer({QStringLiteral("browse"), QString()});
         },
         [](R& r) { r.click("cmdLoad"); },
         [](R& r) {
             r.checkAnswered();
             bool shown = false;
             for (QWidget* top : QApplication::topLevelWidgets())
                 if (top->objectName() == QLatin1StringView("frmLoad") && top->isVisible())
                     shown =
                         top->findChild<QListView*>("File1")->model()->rowCount() == FolderFiles;
             expect(shown, "browse");
             r.closeOtherWindows();
         }},
        {"tab to Purchase", [](R& r) { r.showTab(RegisterWindow::EditInventoryTab); },
         [](R& r) {
             auto* bar = r.control<QTabBar>("SSTab1Tabs");
             QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
         },
         [](R& r) { expect(r.control<QTabBar>("SSTab1Tabs")->currentIndex() == 0, "tab"); }},
        {"tab to Edit Inventory", [](R& r) { r.showTab(RegisterWindow::PurchaseTab); },
         [](R& r) {
             auto* bar = r.control<QTabBar>("SSTab1Tabs");
             QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
         },
         [](R& r) { expect(r.control<QTabBar>("SSTab1Tabs")->currentIndex() == 1, "tab"); }},
        {"ring-up (1,000-line sale)",
         [](R& r) {
             // As in a sale, the item before was rung up just now.
             r.saleOfLines(false, SaleLines - 1);
             r.control<QLineEdit>("txtPurchase")->setText(QStringLiteral("999"));
             r.click("cmdEnter");
         },
         [](R& r) { r.click("cmdEnter"); },
         [](R& r) { expect(r.sale().lines().size() == SaleLines + 1, "ring-up"); }},
        {"scanner burst of 20 codes, per code",
         [](R& r) {
             r.saleOfLines(false, SaleLines - BurstCodes);
             r.control<QLineEdit>("txtPurchase")->setFocus();
         },
         [](R& r) {
             // As a scanner types: each code and its Return, faster than the window paints.
             auto* barcode = r.control<QLineEdit>("txtPurchase");
             for (int code = 0; code < BurstCodes; ++code) {
                 barcode->selectAll();
                 QTest::keyClicks(barcode, QStringLiteral("999"));
                 QTest::keyClick(barcode, Qt::Key_Return);
             }
         },
         [](R& r) { expect(r.sale().lines().size() == SaleLines, "every code of the burst"); },
         BurstCodes},
        {"scanner burst of 20 EAN-13 codes, per code",
         [](R& r) {
             r.saleOfLines(false, SaleLines - BurstCodes);
             r.setProductBarcodes(true);
             r.control<QLineEdit>("txtPurchase")->setFocus();
         },
         [](R& r) {
             // The codes of the rows last before the 999 row: found only after all the others.
             auto* barcode = r.control<QLineEdit>("txtPurchase");
             for (int code = 0; code < BurstCodes; ++code) {
                 barcode->selectAll();
                 QTest::keyClicks(barcode, productCode(r.rows() - 2 - code));
                 QTest::keyClick(barcode, Qt::Key_Return);
             }
         },
         [](R& r) {
             const PurchaseLines& lines = r.sale().lines();
             expect(lines.size() == SaleLines, "every code of the burst");
             for (int code = 0; code < BurstCodes; ++code)
                 expect(lines.row(SaleLines - BurstCodes + code).name() ==
                            QStringLiteral("Bake sale item number %1").arg(r.rows() - 2 - code),
                        "each code rings up its own row");
             r.setProductBarcodes(false);
         },
         BurstCodes},
        {"Delete Selected on the purchase",
         [](R& r) {
             r.saleOfLines(false);
             r.deselect();
             r.clickVisibleRow("lstGrocName", 2);
         },
         [](R& r) { r.click("cmdDeleteRec"); },
         [](R& r) { expect(r.sale().lines().size() == SaleLines - 1, "purchase delete"); }},
        {"Done", [](R& r) { r.saleOfLines(false); }, [](R& r) { r.click("cmdDone"); },
         [](R& r) { expect(r.sale().panelShown(), "done"); }},
        {"Add to Total (coupon)",
         [](R& r) {
             r.saleOfLines(true);
             r.answer({QStringLiteral("1.95")});
         },
         [](R& r) { r.click("cmdAddTotal"); }, [](R& r) { r.checkAnswered(); }},
        {"Subtract (coupon)",
         [](R& r) {
             r.saleOfLines(true);
             r.answer({QStringLiteral("0.50")});
         },
         [](R& r) { r.click("cmdSubtract"); }, [](R& r) { r.checkAnswered(); }},
        {"Compute Change",
         [](R& r) {
             r.closeOtherWindows();
             r.saleOfLines(true);
             r.control<QLineEdit>("txtPaid")->setText(QStringLiteral("5000"));
         },
         [](R& r) { r.click("cmdChange"); },
         [](R& r) {
             bool shown = false;
             for (QWidget* top : QApplication::topLevelWidgets())
                 shown |= top->objectName() == QLatin1StringView("frmChange") && top->isVisible();
             expect(shown, "change");
             r.closeOtherWindows();
         }},
    };
}

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// What writing a step of a sale costs by itself, as the record writes one: a line appended to
// the day's file in one write() under its lock, not flushed to disk.
void stepWriteCost(const QString& folder) {
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/step-cost.csv"));
    const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT, 0644);
    if (fd < 0)
        qFatal("cannot open %s", path.constData());
    const QByteArray line = "17,item,Bake sale item number 99999,49.99,8,5399.95,,,,,"
                            "2026-12-13T14:05:09+01:00,\r\n";
    std::vector<double> micro;
    for (int k = 0; k < 2000; ++k) {
        const auto start = std::chrono::steady_clock::now();
        if (::flock(fd, LOCK_EX) < 0 ||
            ::write(fd, line.constData(), size_t(line.size())) != line.size() ||
            ::flock(fd, LOCK_UN) < 0)
            qFatal("cannot write a step");
        const auto end = std::chrono::steady_clock::now();
        micro.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    ::close(fd);
    std::printf("\nA step written to the record by itself (one write() of a line under flock, "
                "no fsync): median %.1f µs, %.2f ms for a burst of %d codes\n",
                median(micro), median(micro) * BurstCodes / 1000, BurstCodes);
}

// What finding a row by its code costs by itself among `table`'s rows: an EAN-13 code of a row
// near the end, as InventoryTable::findBarcode() finds it for a ring-up, Add or Modify.
void findCost(const InventoryTable& table) {
    std::vector<double> micro;
    const int rows = table.size();
    for (int k = 0; k < 2000; ++k) {
        const QString code = productCode(rows - 2 - k % BurstCodes);
        const auto start = std::chrono::steady_clock::now();
        const std::optional<int> found = table.findBarcode(code);
        const auto end = std::chrono::steady_clock::now();
        if (found != rows - 2 - k % BurstCodes)
            qFatal("the code was not found");
        micro.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::printf("A row found by its EAN-13 code among %d rows by itself: median %.2f µs\n", rows,
                median(micro));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));

    // The offscreen platform cannot raise a window, and says so each time Browse is shown.
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.contains(QLatin1StringView("does not support raise()")))
                previous(type, context, text);
        });

    // As the program's main() sets up the application.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tillwick"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(ui::programIcon());

    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString(); // names holding it
    const std::vector<int> sizes = {1000, 100'000};

    // The inventory folder: the two inventories and other files, FolderFiles in all.
    const QDir folder(data.filePath(QStringLiteral("Tillwick")));
    QDir().mkpath(folder.path());
    for (int rows : sizes)
        writeInventory(folder.filePath(QStringLiteral("rows%1.inv").arg(rows)), rows);
    for (int k = qsizetype(sizes.size()); k < FolderFiles; ++k) {
        QFile file(folder.filePath(QStringLiteral("market day %1.inv").arg(k, 5, 10, QChar('0'))));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot fill the folder");
    }

    std::map<int, std::unique_ptr<Register>> registers;
    for (int rows : sizes)
        registers[rows] = std::make_unique<Register>(rows, QStringLiteral("rows%1.inv").arg(rows));

    const std::vector<Command> list = commands();
    struct Run {
        int rows;
        size_t command;
    };
    std::vector<Run> runs;
    for (int rows : sizes)
        for (size_t c = 0; c < list.size(); ++c)
            if (QString::fromUtf8(list[c].name).contains(only))
                runs.push_back({rows, c});

    // Wall time, and the processor time of this thread alone: on a busy machine the second is
    // the steadier, as time spent waiting for a core is left out of it.
    struct Times {
        std::vector<double> wall, cpu;
    };
    std::map<std::pair<int, size_t>, Times> times;
    std::mt19937 shuffle(12);
    // One round unrecorded to warm up, then the repetitions, each round in a new order.
    for (int round = 0; round <= repetitions; ++round) {
        std::shuffle(runs.begin(), runs.end(), shuffle);
        for (const Run& run : runs) {
            Register& r = *registers[run.rows];
            const Command& command = list[run.command];
            command.prepare(r);
            r.settle();
            const double cpuStart = threadMilliseconds();
            const auto start = std::chrono::steady_clock::now();
            command.run(r);
            r.settle();
            const auto end = std::chrono::steady_clock::now();
            const double cpu = threadMilliseconds() - cpuStart;
            command.check(r);
            if (round > 0) {
                Times& t = times[{run.rows, run.command}];
                t.wall.push_back(std::chrono::duration<double, std::milli>(end - start).count() /
                                 command.units);
                t.cpu.push_back(cpu / command.units);
            }
        }
        std::fprintf(stderr, "\rround %d of %d", round, repetitions);
    }
    std::fprintf(stderr, "\n");

    std::printf("Commands through the register's window, offscreen: median of %d runs, ms\n\n",
                repetitions);
    std::printf("| command | 1,000 rows | 100,000 rows | ratio | within a frame | processor "
                "time, 1,000 | 100,000 |\n");
    std::printf("| --- | ---: | ---: | ---: | --- | ---: | ---: |\n");
    for (size_t c = 0; c < list.size(); ++c) {
        const Times& small = times[{sizes[0], c}];
        const Times& large = times[{sizes[1], c}];
        if (small.wall.empty())
            continue;
        const double wall = median(large.wall);
        std::printf("| %s | %.1f | %.1f | %.1f× | %s | %.1f | %.1f |\n", list[c].name,
                    median(small.wall), wall, wall / median(small.wall),
                    wall < Frame ? "yes" : "**no**", median(small.cpu), median(large.cpu));
    }
    stepWriteCost(data.path());
    for (const auto& [rows, r] : registers) {
        r->ensureRows();
        findCost(r->table());
    }
    return 0;
}
