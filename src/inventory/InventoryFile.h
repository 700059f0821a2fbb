#pragma once

#include "profile/FileSystem.h"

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
// The file is a profile file in inventoryFolder() under a name the user types. Values go
// through writeIniValue() and readIniValue(), one per call; iniSection(), iniKey() and
// iniValue() hold the last value written or read. A save reads the file once and writes it
// once, at the end, safely.
class InventoryFile {
public:
    // `fileSystem` is the system's own; tests pass one that fails where they want.
    InventoryFile(Inventory& inventory, Interaction& interaction,
                  QString folder = inventoryFolder(),
                  profile::FileSystem& fileSystem = profile::FileSystem::local());

    // Called when the user answers the load prompt with "browse": the view shows the Browse
    // window. The prompt is asked again afterwards.
    void setBrowseHandler(std::function<void()> handler) { browse_ = std::move(handler); }

    // "Save Inventory...": asks for a name, then writes "ListCount", "Tax" and each row's own
    // four values, and replaces the file with them at once. The rows count as selected in turn:
    // the save ends with the last row selected and its texts in the edit texts, whether or not
    // the file could be written. A save that fails says so in one message, and the file is then
    // as it was.
    void cmdSave();
    // "Load Inventory...": asks for a name ("browse" shows the Browse window), checks the file,
    // then replaces the inventory and the tax text by what the file holds.
    void cmdLoad();

    const QString& folder() const { return folder_; }
    // The full path of a typed name.
    QString pathOf(const QString& name) const;

    const QString& iniSection() const { return iniSection_; }
    const QString& iniKey() const { return iniKey_; }
    const QString& iniValue() const { return iniValue_; }
    const QString& saveFileName() const { return saveFileName_; }
    const QString& loadFileName() const { return loadFileName_; }

private:
    void writeIniValue(QStringView section, const QString& key, const QString& value);
    void readIniValue(QStringView section, const QString& key, QString& into);
    bool acceptName(const QString& name);
    bool checkBeforeLoad(profile::ProfileFile& file, qint64& count);

    Inventory& inventory_;
    Interaction& interaction_;
    QString folder_;
    profile::FileSystem& fileSystem_;
    std::function<void()> browse_;

    QString iniSection_;
    QString iniKey_;
    QString iniValue_;
    QString saveFileName_;
    QString loadFileName_;

    // The file a save or a load is working on, while it runs.
    profile::ProfileFile* file_ = nullptr;
    int unwritableValues_ = 0;          // a save: values a line of the file cannot hold, left out
    const QString* lastRead_ = nullptr; // a load: where the value read last went
    QString missingValue_;              // a load: what a missing value reads as
};

} // namespace tillwick
