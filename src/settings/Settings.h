// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/FileSystem.h"
#include "money/SellerMoney.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tillwick {

// The seller's choices. Each one left unset keeps the register as it is without settings: the
// currency of the desktop's locale (US dollars where the register does not know it), every note
// and coin of the currency's usual set, cash rounding as the currency's custom has it, and the
// desktop's language, with the register's own barcodes of 1 to 3 digits only.
struct Settings {
    std::optional<QString> currency;  // ISO 4217 code: "EUR"
    std::optional<QStringList> held;  // the notes and coins the drawer holds, as counted: "0.05"
    std::optional<bool> cashRounding; // round cash totals where the currency allows a choice
    std::optional<QString> language;  // "de", "fr", "es", "en"
    // Barcodes a scanner reads off products (EAN-13, EAN-8, UPC-A, their check digits verified)
    // beside the register's own codes.
    std::optional<bool> productBarcodes;

    bool operator==(const Settings&) const = default;
};

// The seller's money as the settings choose it, amounts written as `locale` writes them: the
// currency set (or the locale's, see Currency::forLocale), the pieces held, and the cash step:
// the currency's own, or its optional coarser one where the seller turned rounding on. A
// currency the table does not know counts as none set.
SellerMoney sellerMoney(const Settings& settings, const QLocale& locale);

// The settings file, `.tillwick-settings.json` in the data folder (hidden, so Browse never lists
// it). Read once at the start; saved whole through files::AtomicFile.
class SettingsFile {
public:
    explicit SettingsFile(const QString& dataFolder,
                          files::FileSystem& fileSystem = files::FileSystem::local());

    const QString& path() const { return path_; }

    struct Loaded {
        Settings settings;
        // Why the file could not be used, in words for the seller; empty when it could (or there
        // was none). A damaged file is moved aside first (`keptAs`) and never written over.
        QString problem;
        QString keptAs;
    };
    // Reads the file. A missing file gives the defaults without a problem; a damaged one (not
    // JSON, a value of the wrong kind, an unknown language or a currency code that is not three
    // capital letters) gives the defaults, is renamed `.tillwick-settings.json.damaged-<time>`
    // and is reported.
    Loaded load() const;
    // Writes the settings; false with the reason in `error`, and so while a damaged file that
    // could not be moved aside is there.
    bool save(const Settings& settings, QString* error = nullptr) const;

    // The file's name in the data folder.
    static constexpr char FileName[] = ".tillwick-settings.json";
    // The languages the register speaks.
    static const QStringList& languages();

private:
    QString path_;
    files::FileSystem& fileSystem_;
    // A damaged file that could not be moved aside: no save writes over it.
    mutable bool damagedInPlace_ = false;
};

} // namespace tillwick
