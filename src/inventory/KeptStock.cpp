// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeptStock.h"

#include "InventoryFile.h"
#include "port/Interaction.h"

namespace tillwick {

namespace {

// A file name in a message, cut as the load and save messages cut it.
QString shown(const QString& name) {
    constexpr qsizetype Longest = 40;
    // A 45-character name becomes its first 40 characters and "...", 43 in all.
    return name.size() <= Longest ? name : name.left(Longest) + QStringLiteral("...");
}

} // namespace

KeptStock::KeptStock(InventoryFile& file, Interaction& interaction)
    : file_(file)
    , interaction_(interaction) {
    file_.setFileUsedHandler(
        [this](const QString& name, const QByteArray& digest) { fileUsed(name, digest); });
}

void KeptStock::setOn(bool on) {
    // Setting the same state again keeps the file and digest already known.
    if (on == on_)
        return;
    on_ = on;
    // The digest of a file loaded while off was never taken: it could not be known again.
    file_.setTakesDigest(on);
    // Either way the stock starts with no file; turned on, it waits for the next load or save.
    name_.clear();
    digest_.clear();
    // This lets the no-file message be shown again after the switch.
    toldNoFile_ = false;
}

void KeptStock::fileUsed(const QString& name, const QByteArray& digest) {
    if (!on_)
        return;
    // Compared before name_ is overwritten: saving twice to one file calls remember_ once, and a
    // save to a new name calls it again.
    const bool another = name != name_;
    name_ = name;
    digest_ = digest;
    if (another && remember_)
        remember_(name);
}

void KeptStock::openAtStart(const QString& name) {
    if (!on_ || name.isEmpty())
        return;
    const QString refused = file_.load(name);
    // An empty text means the file was loaded.
    if (refused.isEmpty())
        return;
    // Set so that the first sale does not also say that no file is kept.
    toldNoFile_ = true;
    interaction_.message(tr("The inventory the stock is kept in could not be opened. %1 The "
                            "register starts with an empty inventory and keeps the stock again "
                            "from the next Save or Load.")
                             .arg(refused),
                         MessageIcon::Exclamation);
}

void KeptStock::saleCompleted() {
    if (!on_)
        return;
    if (name_.isEmpty()) {
        // Said once only; later sales without a file return quietly.
        if (!toldNoFile_)
            interaction_.message(tr("The stock is not kept in a file yet: it is kept from the "
                                    "first Save (or Load) of the inventory on."));
        toldNoFile_ = true;
        return;
    }
    // A local copy of the digest the file should still have, kept apart from digest_, which
    // fileUsed replaces.
    const QByteArray expected = digest_;
    const InventoryFile::Saved saved = file_.save(name_, &expected);
    if (saved.outcome == InventoryFile::Saved::Outcome::ChangedElsewhere)
        askAboutChangedFile();
    else
        tell(saved);
}

void KeptStock::askAboutChangedFile() {
    // Cut and kept locally, since name_ is cleared below before the message that names the file.
    const QString name = shown(name_);
    const QString answer = interaction_.prompt(
        tr("Inventory Changed"),
        tr("The inventory file \"%1\" was changed by someone else since the register loaded or "
           "last saved it. To overwrite it with the register's inventory and its stock, type "
           "'yes' into the box below; to keep the other file as it is, leave the box empty: the "
           "stock is then not saved after each sale until the next Save or Load.")
            .arg(name));
    // Both the English word and its translation are accepted; anything else, an empty box
    // included, keeps the other file.
    if (answer != QLatin1StringView("yes") && answer != tr("yes")) {
        // With no name, saleCompleted saves nothing until a Save or Load makes fileUsed record a
        // file again.
        name_.clear();
        digest_.clear();
        toldNoFile_ = true;
        interaction_.message(tr("The inventory file \"%1\" was left as it is. The stock is not "
                                "saved after each sale until the next Save or Load of the "
                                "inventory.")
                                 .arg(name));
        return;
    }
    // No expected digest is given, so the file is written over whatever it now holds.
    const InventoryFile::Saved saved = file_.save(name_);
    if (saved.outcome == InventoryFile::Saved::Outcome::Saved)
        interaction_.message(tr("The inventory file \"%1\" was overwritten with the register's "
                                "inventory; the stock is saved there after each sale.")
                                 .arg(name));
    // Called after the success message too, to report values left out or a failed save.
    tell(saved);
}

void KeptStock::tell(const InventoryFile::Saved& saved) {
    const QString name = shown(name_);
    switch (saved.outcome) {
    case InventoryFile::Saved::Outcome::Saved:
        // A full save reports nothing.
        if (saved.unwritable > 0)
            interaction_.message(
                tr("The stock was saved to \"%1\" without %2 that held a line break or a NUL "
                   "character, which a line of the file cannot hold.")
                    .arg(name, saved.unwritable == 1 ? tr("1 value")
                                                     : tr("%1 values").arg(saved.unwritable)),
                MessageIcon::Exclamation);
        return;
    case InventoryFile::Saved::Outcome::Unconfirmed:
        // name_ stays set, so the next sale saves to the same file.
        interaction_.message(tr("The stock after this sale was written to \"%1\", but the system "
                                "could not confirm that it reached the disk: %2. It is saved "
                                "again after the next sale.")
                                 .arg(name, saved.error),
                             MessageIcon::Exclamation);
        return;
    case InventoryFile::Saved::Outcome::Failed:
    case InventoryFile::Saved::Outcome::ChangedElsewhere: // not asked for
        interaction_.message(tr("The stock after this sale could not be saved to \"%1\": %2. The "
                                "file is as it was; the stock is saved again after the next sale.")
                                 .arg(name, saved.error),
                             MessageIcon::Exclamation);
        return;
    }
}

} // namespace tillwick
