// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The register with a large inventory: opening the window and loading 10,000 rows until the
// columns show them, and ringing up an item, each through the program's own code.
#include "app/HelpPage.h"
#include "app/RegisterWindow.h"
#include "checkout/Sale.h"
#include "checkout/view/PurchasePage.h"
#include "inventory/Inventory.h"
#include "inventory/InventoryFile.h"
#include "port/Interaction.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tillwick;

namespace {

// Answers every prompt with one text; a message means the benchmark went wrong.
class AnsweringInteraction : public Interaction {
public:
    QString answer;
    QString prompt(const QString&, const QString&) override { return answer; }
    void message(const QString& text, MessageIcon) override {
        qFatal("message: %s", qPrintable(text));
    }
    void beep() override {}
};

// An inventory file of `rows` rows; the item sold by the benchmark, code 999, is the last row,
// so finding it scans the whole inventory.
QString writeInventory(const QString& folder, int rows) {
    QByteArray text =
        "[ListCount]\r\nListCount=" + QByteArray::number(rows) + "\r\n[Tax]\r\nTax=8\r\n";
    for (int k = 0; k < rows; ++k) {
        const QByteArray code = k == rows - 1 ? "999" : QByteArray::number(1000 + k);
        text += "[Item" + QByteArray::number(k) + "]\r\nItemName=Bake sale item " +
                QByteArray::number(k) +
                "\r\nItemPrice=2.49\r\nItemQuantity=1000000\r\nItemBarcode=" + code + "\r\n";
    }
    QFile file(QDir(folder).filePath("big.inv"));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        qFatal("cannot write the inventory");
    return QStringLiteral("big.inv");
}

void settle(QWidget& window) {
    QApplication::processEvents();
    window.repaint();
}

void openAndLoad(benchmark::State& state) {
    QTemporaryDir folder;
    const int rows = int(state.range(0));
    AnsweringInteraction port;
    port.answer = writeInventory(folder.path(), rows);
    const HelpPage help({}, [](const QUrl&) { return true; });
    for (auto _ : state) {
        RegisterWindow window(port, help);
        window.show();
        InventoryFile file(window.inventory(), port, folder.path());
        file.cmdLoad();
        settle(window);
        if (window.inventory().table().size() != rows)
            state.SkipWithError("not loaded");
    }
}

void ringUp(benchmark::State& state) {
    QTemporaryDir folder;
    const int rows = int(state.range(0));
    AnsweringInteraction port;
    port.answer = writeInventory(folder.path(), rows);
    const HelpPage help({}, [](const QUrl&) { return true; });
    RegisterWindow window(port, help);
    window.show();
    InventoryFile(window.inventory(), port, folder.path()).cmdLoad();
    settle(window);
    PurchasePage& page = *window.purchasePage();
    auto* barcode = page.findChild<QLineEdit*>("txtPurchase");
    if (!barcode)
        qFatal("no barcode box");
    barcode->setText("999");
    int lines = 0;
    for (auto _ : state) {
        page.ringUp(); // as Return in the barcode box
        settle(window);
        if (++lines == 100) { // a long sale, then the next customer
            state.PauseTiming();
            port.answer = "yes";
            window.sale().newSale();
            port.answer.clear();
            lines = 0;
            state.ResumeTiming();
        }
    }
}

} // namespace

BENCHMARK(openAndLoad)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK(ringUp)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tillwick");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
