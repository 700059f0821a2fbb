// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the register on the data folder of the test that runs it (its XDG_DATA_HOME and its
// application name), keeping the stock, and sells one item after another, each sale completed
// by New, writing the number of sales completed after each, until it is killed.
//
//   stock_seller <application name> <microseconds until killed>

#include "KillAfter.h"
#include "app/HelpPage.h"
#include "app/RegisterWindow.h"
#include "checkout/Sale.h"
#include "inventory/Inventory.h"
#include "inventory/InventoryFile.h"
#include "port/Interaction.h"
#include "settings/Settings.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Says 'yes' to New; anything to tell ends the program, which the test sees.
class SaysYes : public tillwick::Interaction {
public:
    QString prompt(const QString&, const QString&) override { return QStringLiteral("yes"); }
    void message(const QString& text, tillwick::MessageIcon) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        std::_Exit(3);
    }
    void beep() override {}
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLocal8Bit(argv[1]));
    SaysYes port;
    const tillwick::HelpPage help(QStringList{}, [](const QUrl&) { return false; });
    tillwick::RegisterWindow window(port, help);
    auto file = std::make_unique<tillwick::SettingsFile>(window.inventoryFile().folder());
    const tillwick::Settings settings = file->load().settings;
    window.useSettings(std::move(file), settings);
    window.openKeptInventory();
    if (window.inventory().table().size() != 1)
        return 4;

    tillwick::test::killAfter(std::atol(argv[2]));
    for (long sold = 1;; ++sold) {
        if (!window.sale().enter(QStringLiteral("12")))
            return 5;
        window.sale().newSale();
        std::printf("%ld\n", sold);
        std::fflush(stdout);
    }
}
