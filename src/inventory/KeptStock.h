// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "InventoryFile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <functional>

namespace tillwick {

class Interaction;

// Keeps the inventory's stock in the file it was last loaded from or saved to, where the seller
// turned that on: the register opens that file at the start, and each completed sale saves the
// inventory to it as Save does, so a crash or a restart loses no count.
//
// The file is known again by a digest of its bytes, taken when it is loaded or saved: a file
// changed since by someone else (or removed) is never written over without the seller's 'yes';
// kept as it is, the stock is no longer saved until the next load or save. Off, nothing of this
// happens: the inventory reaches a file only by Save.
class KeptStock {
    Q_DECLARE_TR_FUNCTIONS(tillwick::KeptStock)

public:
    // Listens to every load and save of `file` from now on.
    KeptStock(InventoryFile& file, Interaction& interaction);

    // Turned on, the stock is kept from the next load or save of the inventory on; turned off, the
    // file is forgotten.
    void setOn(bool on);
    bool isOn() const { return on_; }

    // Called while on when a load or save made another file the one kept, with its name: the
    // register notes it for the next start.
    void setRememberHandler(std::function<void(const QString& name)> remember) {
        remember_ = std::move(remember);
    }

    // At the start, while on: loads the file the register noted. One that is missing or cannot be
    // loaded is told once, and the register starts with an empty inventory.
    void openAtStart(const QString& name);

    // A sale was completed: its stock is saved to the file kept. With no file yet, the seller is
    // told once that the stock is kept from the first Save on.
    void saleCompleted();

    // The file the stock is kept in; empty when none.
    const QString& fileName() const { return name_; }

private:
    void fileUsed(const QString& name, const QByteArray& digest);
    // The file changed since it was loaded or saved: the seller chooses.
    void askAboutChangedFile();
    // Tells what went wrong with a save of the stock, or what a line of the file cannot hold.
    void tell(const InventoryFile::Saved& saved);

    InventoryFile& file_;
    Interaction& interaction_;
    std::function<void(const QString&)> remember_;
    bool on_ = false;
    QString name_;      // the file kept, as typed at Save or Load
    QByteArray digest_; // the digest of its bytes when it was loaded or last saved
    bool toldNoFile_ = false;
};

} // namespace tillwick
