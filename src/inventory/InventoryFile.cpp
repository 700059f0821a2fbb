// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InventoryFile.h"

#include "Inventory.h"
#include "OneLineText.h"
#include "money/Numbers.h"
#include "port/Interaction.h"
#include "profile/ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <array>
#include <limits>
#include <new>

namespace tillwick {

namespace {

const char* const ApiError = QT_TRANSLATE_NOOP(
    "tillwick::InventoryFile", "An error has occurred while calling the API function");
const char* const SaveTitle = QT_TRANSLATE_NOOP("tillwick::InventoryFile", "Save Inventory");
const char* const SavePrompt = QT_TRANSLATE_NOOP(
    "tillwick::InventoryFile", "Enter the name of the file and extension you would like "
                               "to save to. (Ex. inven.dat , bakesale.inv)");
const char* const LoadTitle = QT_TRANSLATE_NOOP("tillwick::InventoryFile", "Load Inventory");
const char* const LoadPrompt = QT_TRANSLATE_NOOP(
    "tillwick::InventoryFile",
    "Enter the name of the inventory file you would like to load, if you don't remember the name "
    "type 'browse' to view a list of the files. BE VERY CAREFULL THAT THE FILES EXISTS OR THE "
    "PROGRAM WILL CRASH!.");
const QString Browse = QStringLiteral("browse");
//: The word typed at the load prompt to see the list of files; the load prompt names it.
const char* const BrowseWord = QT_TRANSLATE_NOOP("tillwick::InventoryFile", "browse");

const QString ListCount = QStringLiteral("ListCount");
const QString Tax = QStringLiteral("Tax");

// Bytes of an item's section besides its values: "[Item", up to seven digits and "]", and a key,
// "=" and a line end per field, all with their line ends.
constexpr qsizetype ItemSectionBytes = [] {
    qsizetype bytes = 5 + 7 + 3;
    for (const FieldDescription& f : InventoryFields)
        bytes += f.fileKey.size() + 3;
    return bytes;
}();
// A value missing from the file reads as the file's path, cut to this many characters.
constexpr qsizetype PathDefaultLength = 49;
// Longest file name the system takes, in bytes.
constexpr qsizetype FileNameBytes = 255;
// A load refuses a larger item count: no real inventory comes near it, and each row costs memory
// even when the file holds nothing for it.
constexpr int MaxRows = 1'000'000;

// "Item" and the row number, spelt out in place: a save or a load names 100,000 sections, and
// each would otherwise be a string of its own.
class ItemSection {
public:
    explicit ItemSection(int row) {
        char16_t digits[10];
        int count = 0;
        auto rest = static_cast<unsigned>(row);
        do {
            digits[count++] = static_cast<char16_t>(u'0' + rest % 10);
            rest /= 10;
        } while (rest != 0);
        while (count > 0)
            text_[length_++] = digits[--count];
    }
    QStringView view() const { return QStringView(text_, length_); }

private:
    char16_t text_[4 + 10] = {u'I', u't', u'e', u'm'};
    int length_ = 4;
};

QString trimBlanks(QString text) {
    const QStringView trimmed = trimmedBlanks(text);
    return trimmed.size() == text.size() ? std::move(text) : trimmed.toString();
}

// Digits only; a number too large for the count comes back as the largest one.
bool readCount(const QString& text, qint64& count) {
    if (text.isEmpty())
        return false;
    count = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
        const int digit = c.unicode() - u'0';
        if (count > (std::numeric_limits<qint64>::max() - digit) / 10)
            count = std::numeric_limits<qint64>::max();
        else
            count = count * 10 + digit;
    }
    return true;
}

QString cutForMessage(const QString& text) {
    constexpr qsizetype Longest = 40;
    return text.size() <= Longest ? text : text.left(Longest) + QStringLiteral("...");
}

// Tells of a load that changed nothing: `message` names the file and says why it was refused.
void refuseLoad(Interaction& interaction, const QString& message) {
    interaction.message(message, MessageIcon::Exclamation);
}

// The values of one load, read from its file's document, each whole, made one line
// (oneLineText(): a line of the file can still hold a NUL) and trimmed of blanks. A missing
// value reads as the file's path, cut to 49 characters; an empty one says so and repeats the
// value read before it.
class ValueReader {
public:
    ValueReader(const profile::ProfileDocument& document, const QString& path,
                Interaction& interaction)
        : document_(document)
        , interaction_(interaction)
        , missing_(oneLineText(path).left(PathDefaultLength)) {
        if (!missing_.isEmpty() && missing_.back().isHighSurrogate())
            missing_.chop(1);
    }

    // Reads a value straight into its place, `into`.
    void read(QStringView section, QStringView key, QString& into) {
        take(document_.value(section, key), into);
    }

    // Reads the values of a row's fields, in the order of the fields, into the row.
    void read(QStringView section, InventoryRow& row) {
        document_.values(section, FileKeys, found_);
        for (const FieldDescription& f : InventoryFields)
            take(std::move(found_[static_cast<size_t>(f.field)]), row.text(f.field));
    }

private:
    static constexpr auto FileKeys = [] {
        std::array<QStringView, InventoryFieldCount> keys;
        for (const FieldDescription& f : InventoryFields)
            keys[static_cast<size_t>(f.field)] = f.fileKey;
        return keys;
    }();

    void take(std::optional<QString> found, QString& into) {
        if (!found) {
            into = missing_;
        } else if (QString value = trimBlanks(oneLineText(std::move(*found))); !value.isEmpty()) {
            into = std::move(value);
        } else {
            interaction_.message(InventoryFile::tr(ApiError), MessageIcon::Exclamation);
            into = *last_;
        }
        last_ = &into;
    }

    const profile::ProfileDocument& document_;
    Interaction& interaction_;
    QString missing_;
    const QString* last_ = &missing_; // where the value read last went
    std::array<std::optional<QString>, InventoryFieldCount> found_;
};

} // namespace

QString inventoryFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

InventoryFile::InventoryFile(Inventory& inventory, Interaction& interaction, QString folder,
                             files::FileSystem& fileSystem)
    : inventory_(inventory)
    , interaction_(interaction)
    , folder_(std::move(folder))
    , fileSystem_(fileSystem) {}

QString InventoryFile::pathOf(const QString& name) const {
    return QDir::toNativeSeparators(QDir(folder_).filePath(name));
}

// The typed name is a file in the inventory folder; a name that would reach out of it (a path,
// "." or "..") or that the system cannot hold is refused.
bool InventoryFile::acceptName(const QString& name) {
    const bool plain = !name.contains(u'/') && !name.contains(QChar(u'\0')) &&
                       name != QLatin1StringView(".") && name != QLatin1StringView("..") &&
                       QFile::encodeName(name).size() <= FileNameBytes;
    if (!plain)
        interaction_.message(tr("\"%1\" is not a plain file name. Type only a name "
                                "such as inven.dat: inventory files are kept in %2.")
                                 .arg(cutForMessage(name), QDir::toNativeSeparators(folder_)),
                             MessageIcon::Exclamation);
    return plain;
}

void InventoryFile::cmdSave() {
    saveFileName_ = interaction_.prompt(tr(SaveTitle), tr(SavePrompt));
    if (saveFileName_.isEmpty() || !acceptName(saveFileName_))
        return;

    const Saved saved = save(saveFileName_);
    // Whatever went wrong, the save ends as a completed one would: the rows counted as selected
    // in turn, so the last one is selected and its texts stand in the edit texts.
    const InventoryTable& table = inventory_.table();
    if (!table.isEmpty())
        inventory_.selectRow(table.size() - 1);
    // One save, one message: the file is replaced as a whole or not at all.
    const QString name = cutForMessage(saveFileName_);
    switch (saved.outcome) {
    case Saved::Outcome::Saved:
        break;
    case Saved::Outcome::Unconfirmed:
        interaction_.message(tr("The inventory was written to \"%1\", but the system "
                                "could not confirm that it reached the disk: %2. "
                                "Save it again before relying on the file.")
                                 .arg(name, saved.error),
                             MessageIcon::Exclamation);
        return;
    case Saved::Outcome::Failed:
    case Saved::Outcome::ChangedElsewhere: // not asked for
        interaction_.message(tr("The inventory could not be saved to \"%1\": %2. "
                                "Nothing was changed on disk.")
                                 .arg(name, saved.error),
                             MessageIcon::Exclamation);
        return;
    }
    interaction_.announce(tr("Saved %1 to %2").arg(itemCountText(table.size()), saveFileName_));
    if (saved.unwritable > 0)
        interaction_.message(
            tr("The inventory was saved to \"%1\" without %2 that held a line break "
               "or a NUL character, which a line of the file cannot hold.")
                .arg(name,
                     saved.unwritable == 1 ? tr("1 value") : tr("%1 values").arg(saved.unwritable)),
            MessageIcon::Exclamation);
}

InventoryFile::Saved InventoryFile::save(const QString& name, const QByteArray* expected) {
    Saved saved;
    if (!QDir().mkpath(folder_)) {
        saved.error =
            tr("the folder %1 could not be created").arg(QDir::toNativeSeparators(folder_));
        return saved;
    }
    profile::ProfileFile file(pathOf(name), fileSystem_);
    file.setTakesDigest(takesDigest_ || expected);
    if (file.read() == profile::ProfileFile::Status::Unreadable) {
        saved.error = file.errorString();
        return saved;
    }
    // Checked on the bytes the save goes on from, so nothing read is lost but what was expected.
    if (expected && file.digest() != *expected) {
        saved.outcome = Saved::Outcome::ChangedElsewhere;
        return saved;
    }

    // Room for every line, as if the file were new.
    const InventoryTable& table = inventory_.table();
    qsizetype bytes = 64;
    for (const InventoryRow& row : table.rows()) {
        bytes += ItemSectionBytes;
        for (const QString& text : row.texts)
            bytes += text.size();
    }
    file.document().reserve(4 + (1 + InventoryFieldCount) * qsizetype(table.size()), bytes);
    // The values reach the disk together when the save ends; one that a line of the file cannot
    // hold (a line break or a NUL, which only a loaded file can bring) is left out and counted.
    auto write = [&](QStringView section, QStringView key, QStringView value) {
        if (!file.document().setValue(section, key, value))
            ++saved.unwritable;
    };
    write(ListCount, ListCount, QString::number(table.size()));
    write(Tax, Tax, filed(inventory_.taxText()));
    for (int k = 0; k < table.size(); ++k) {
        // Each row's own texts are written: the barcode edit text holds only the first three
        // characters of a longer barcode.
        const InventoryRow& row = table.row(k);
        const ItemSection section(k);
        for (const FieldDescription& f : InventoryFields)
            write(section.view(), f.fileKey,
                  f.field == InventoryField::Price ? filed(row.text(f.field)) : row.text(f.field));
    }

    if (file.write()) {
        saved.outcome = Saved::Outcome::Saved;
    } else {
        saved.error = file.errorString();
        if (!file.changedOnDisk())
            return saved;
        saved.outcome = Saved::Outcome::Unconfirmed;
    }
    // Either way the file now holds these bytes.
    if (used_)
        used_(name, file.digest());
    return saved;
}

// Everything that would make a load fail is found before the inventory is touched.
QString InventoryFile::checkBeforeLoad(profile::ProfileFile& file, const QString& fileName,
                                       qint64& count) {
    const QString name = cutForMessage(fileName);
    switch (file.read()) {
    case profile::ProfileFile::Status::Missing:
        return tr("The inventory file \"%1\" was not found in %2. Nothing was loaded.")
            .arg(name, QDir::toNativeSeparators(folder_));
    case profile::ProfileFile::Status::Unreadable:
        return tr("The inventory file \"%1\" could not be read: %2. Nothing was loaded.")
            .arg(name, file.errorString());
    case profile::ProfileFile::Status::Read:
        break;
    }
    const std::optional<QString> countText = file.document().value(ListCount, ListCount);
    if (!countText)
        return tr("The inventory file \"%1\" has no item count (ListCount): it is not an "
                  "inventory file. Nothing was loaded.")
            .arg(name);
    if (!readCount(trimBlanks(*countText), count))
        return tr("The inventory file \"%1\" is damaged: its item count (ListCount) "
                  "\"%2\" is not a whole number of zero or more. Nothing was loaded.")
            .arg(name, cutForMessage(trimBlanks(*countText)));
    if (count > file.document().lineCount())
        return tr("The inventory file \"%1\" is damaged: its item count (ListCount) is "
                  "larger than the file can hold. Nothing was loaded.")
            .arg(name);
    if (count > MaxRows)
        return tr("The inventory file \"%1\" is too large: its item count (ListCount) is "
                  "%2, and at most %3 rows can be loaded. Nothing was loaded.")
            .arg(name, QString::number(count), QLocale(QLocale::English).toString(MaxRows));
    return {};
}

QString InventoryFile::filed(const QString& typed) const {
    if (separator_ == u'.' || !typed.contains(separator_))
        return typed;
    return QString(typed).replace(separator_, u'.');
}

QString InventoryFile::typed(QString filed) const {
    if (separator_ != u'.')
        filed.replace(u'.', separator_);
    return filed;
}

void InventoryFile::cmdLoad() {
    for (;;) {
        loadFileName_ = interaction_.prompt(tr(LoadTitle), tr(LoadPrompt));
        if (loadFileName_.isEmpty())
            return;
        if (loadFileName_ != Browse && loadFileName_ != tr(BrowseWord))
            break;
        if (browse_)
            browse_();
    }
    if (!acceptName(loadFileName_))
        return;
    if (const QString refused = load(loadFileName_); !refused.isEmpty()) {
        refuseLoad(interaction_, refused);
        return;
    }
    interaction_.announce(
        tr("Loaded %1 from %2").arg(itemCountText(inventory_.table().size()), loadFileName_));
}

QString InventoryFile::load(const QString& name) {
    // Everything is read before the inventory is replaced: the old rows go only once the new
    // ones stand ready. Memory running out on the way refuses the load like a damaged file: the
    // file's document and the rows made so far are freed before the message.
    QString tax;
    std::vector<InventoryRow> rows;
    QByteArray digest;
    try {
        profile::ProfileFile file(pathOf(name), fileSystem_);
        file.setTakesDigest(takesDigest_);
        qint64 count = 0;
        if (QString refused = checkBeforeLoad(file, name, count); !refused.isEmpty())
            return refused;
        ValueReader reader(file.document(), file.path(), interaction_);
        QString countText;
        reader.read(ListCount, ListCount, countText);
        reader.read(Tax, Tax, tax);
        rows.reserve(InventoryTable::roomFor(static_cast<size_t>(count)));
        for (int k = 0; k < count; ++k) {
            const ItemSection section(k);
            reader.read(section.view(), rows.emplace_back());
        }
        digest = file.digest();
    } catch (const std::bad_alloc&) {
        std::vector<InventoryRow>().swap(rows);
        return tr("The inventory file \"%1\" could not be loaded: there is not "
                  "enough memory for it. Nothing was loaded.")
            .arg(cutForMessage(name));
    }
    if (separator_ != u'.') {
        for (InventoryRow& row : rows)
            row.text(InventoryField::Price) = typed(row.text(InventoryField::Price));
    }
    inventory_.replaceInventory(std::move(rows), typed(tax));
    if (used_)
        used_(name, digest);
    return {};
}

} // namespace tillwick
