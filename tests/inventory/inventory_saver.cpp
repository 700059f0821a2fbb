// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves two inventories in turn, for ever, until it is killed: the crash test starts it and
// lets it die at a random moment of a save.
//
//   inventory_saver <folder> <file name> <microseconds until killed>

#include "KillAfter.h"
#include "SaverInventories.h"
#include "inventory/InventoryFile.h"
#include "port/Interaction.h"

#include <cstdio>
#include <cstdlib>

namespace {

class AnswerName : public tillwick::Interaction {
public:
    explicit AnswerName(QString name)
        : name_(std::move(name)) {}
    QString prompt(const QString&, const QString&) override { return name_; }
    void message(const QString& text, tillwick::MessageIcon) override {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        std::_Exit(3);
    }
    void beep() override {}

private:
    QString name_;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 4)
        return 2;
    AnswerName port(QString::fromLocal8Bit(argv[2]));
    tillwick::Inventory inventory(port);
    tillwick::InventoryFile file(inventory, port, QString::fromLocal8Bit(argv[1]));
    const tillwick::test::SavedInventory inventories[] = {tillwick::test::saverInventory(1),
                                                          tillwick::test::saverInventory(0)};

    tillwick::test::killAfter(std::atol(argv[3]));
    for (unsigned i = 0;; ++i) {
        tillwick::test::setInventory(inventory, inventories[i % 2]);
        file.cmdSave();
    }
}
