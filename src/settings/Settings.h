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
    std::optional<bool> cardPayments; // take cards beside cash (F5, F6, F7 on the Purchase tab)

    // Receipts, off unless turned on: then F8 prints the last sale's and the day window any
    // sale's (as a copy).
    std::optional<bool> receipts;
    std::optional<QString> sellerName;     // the receipt's heading
    std::optional<QString> sellerAddress;  // a few lines under the name
    std::optional<QString> receiptPaper;   // "80mm" (unset), "58mm", "A4", "Letter"
    std::optional<bool> receiptAfterSale;  // each sale's receipt printed when New completes it
    std::optional<QString> receiptPrinter; // a printer's name (unset: the desktop's default), or
                                           // ReceiptToPdf: PDF files in the receipts folder

    // Open the inventory file last loaded or saved at the start, and save the inventory's stock
    // to it after each completed sale. Off unless set.
    std::optional<bool> keepStock;
    // That file: a plain name in the data folder, noted when a load or save succeeds while
    // keepStock is on.
    std::optional<QString> lastInventory;

    // Barcodes a scanner reads off products (EAN-13, EAN-8, UPC-A, their check digits verified)
    // beside the register's own codes.
    std::optional<bool> productBarcodes;

    bool operator==(const Settings&) const = default;
};

// The receipt printer's name that writes PDF files into the receipts folder instead.
inline constexpr char ReceiptToPdf[] = "pdf";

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
    // JSON, a value of the wrong kind, an unknown language, a currency code that is not three
    // capital letters or an inventory that is not a plain file name) gives the defaults, is
    // renamed `.tillwick-settings.json.damaged-<time>` and is reported.
    Loaded load() const;
    // Writes the settings; false with the reason in `error`, and so while a damaged file that
    // could not be moved aside is there.
    bool save(const Settings& settings, QString* error = nullptr) const;

    // The file's name in the data folder.
    static constexpr char FileName[] = ".tillwick-settings.json";
    // The languages the register speaks.
    static const QStringList& languages();
    // The receipt papers: "80mm" (the default) and "58mm" rolls, "A4", "Letter".
    static const QStringList& receiptPapers();
    // The longest seller's name and address taken, in characters.
    static constexpr qsizetype MaxSellerName = 200;
    static constexpr qsizetype MaxSellerAddress = 1000;

private:
    QString path_;
    files::FileSystem& fileSystem_;
    // A damaged file that could not be moved aside: no save writes over it.
    mutable bool damagedInPlace_ = false;
};

} // namespace tillwick
