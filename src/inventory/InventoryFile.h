// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "files/FileSystem.h"

#include <QCoreApplication>
#include <QString>
#include <functional>

namespace tillwick {

class Interaction;
class Inventory;

namespace profile {
class ProfileFile;
}

// The folder that holds the inventory files: the user's data folder for Tillwick (for example
// ~/.local/share/Tillwick). It is created when first needed.
QString inventoryFolder();

// Saving the inventory with its tax percentage to an inventory file, and loading it back.
//
// The file is a profile file in inventoryFolder() under a name the user types, with a section
// "Item" and k for row k holding a key per field (InventoryFields). A save reads the file once
// and writes it once, at the end, safely.
class InventoryFile {
    Q_DECLARE_TR_FUNCTIONS(tillwick::InventoryFile)

public:
    // `fileSystem` is the system's own; tests pass one that fails where they want.
    InventoryFile(Inventory& inventory, Interaction& interaction,
                  QString folder = inventoryFolder(),
                  files::FileSystem& fileSystem = files::FileSystem::local());

    // Called when the user answers the load prompt with "browse": the view shows the Browse
    // window. The prompt is asked again afterwards.
    void setBrowseHandler(std::function<void()> handler) { browse_ = std::move(handler); }

    // "Save Inventory...": asks for a name, then writes "ListCount", "Tax" and each row's own
    // values, and replaces the file with them at once. The rows count as selected in turn:
    // the save ends with the last row selected and its texts in the edit texts, whether or not
    // the file could be written. A save that fails says so in one message, and the file is then
    // as it was.
    void cmdSave();
    // "Load Inventory...": asks for a name ("browse" shows the Browse window), checks the file,
    // then replaces the inventory and the tax text by what the file holds.
    void cmdLoad();

    // How a save without a prompt ended.
    struct Saved {
        enum class Outcome {
            Saved,           // the file holds the inventory
            Failed,          // nothing changed on disk; why in `error`
            Unconfirmed,     // written, but the system could not confirm it reached the disk
            ChangedElsewhere // the file is not as it was expected to be: left as it is
        };
        Outcome outcome = Outcome::Failed;
        QString error;
        int unwritable = 0; // values left out: a line of the file cannot hold them
    };
    // Writes the inventory to the file `name` (a plain name, as typed at Save) exactly as Save
    // does, but asks and tells nothing and selects no row. With `expected`, a file whose bytes'
    // digest (fileUsed()) is not `expected` is left as it is: a missing one too.
    Saved save(const QString& name, const QByteArray* expected = nullptr);
    // Loads the file `name` as Load does once the name is typed, without asking. Empty when it
    // was loaded; otherwise why not, in a sentence for the seller, and nothing was loaded.
    QString load(const QString& name);

    // Whether loads and saves take a digest of the file's bytes (see profile::ProfileFile): a
    // pass over them, so only when someone needs to know the file again.
    void setTakesDigest(bool takes) { takesDigest_ = takes; }
    // Called when a load or a save (by its command or not) made `name` the inventory's file:
    // with the digest of the bytes loaded or written (empty unless setTakesDigest()).
    void
    setFileUsedHandler(std::function<void(const QString& name, const QByteArray& digest)> used) {
        used_ = std::move(used);
    }

    const QString& folder() const { return folder_; }

    // The decimal separator the seller types prices and the tax with (the comma in German). The
    // file keeps the point whatever the seller types, so it reads the same on every machine:
    // a save writes the point for it, and a load gives it back.
    void setDecimalSeparator(QChar separator) { separator_ = separator; }

private:
    // A price or the tax as the file keeps it, and as the seller types it.
    QString filed(const QString& typed) const;
    QString typed(QString filed) const;

    // The full path of a typed name.
    QString pathOf(const QString& name) const;
    bool acceptName(const QString& name);
    // Why `file` cannot be loaded; empty when it can.
    QString checkBeforeLoad(profile::ProfileFile& file, const QString& name, qint64& count);

    Inventory& inventory_;
    Interaction& interaction_;
    QString folder_;
    files::FileSystem& fileSystem_;
    std::function<void()> browse_;
    std::function<void(const QString&, const QByteArray&)> used_;
    bool takesDigest_ = false;
    QChar separator_ = u'.';

    // The names typed at the last save and the last load, kept for the run.
    QString saveFileName_;
    QString loadFileName_;
};

} // namespace tillwick
