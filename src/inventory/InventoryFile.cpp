#include "InventoryFile.h"

#include "Inventory.h"
#include "port/Interaction.h"
#include "profile/ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <limits>

namespace tillwick {

namespace {

const QString ApiError = QStringLiteral("An error has occurred while calling the API function");
const QString SaveTitle = QStringLiteral("Save Inventory");
const QString SavePrompt = QStringLiteral("Enter the name of the file and extension you would like "
                                          "to save to. (Ex. inven.dat , bakesale.inv)");
const QString LoadTitle = QStringLiteral("Load Inventory");
const QString LoadPrompt = QStringLiteral(
    "Enter the name of the inventory file you would like to load, if you don't remember the name "
    "type 'browse' to view a list of the files. BE VERY CAREFULL THAT THE FILES EXISTS OR THE "
    "PROGRAM WILL CRASH!.");
const QString Browse = QStringLiteral("browse");

const QString ListCount = QStringLiteral("ListCount");
const QString Tax = QStringLiteral("Tax");
const QString ItemName = QStringLiteral("ItemName");
const QString ItemPrice = QStringLiteral("ItemPrice");
const QString ItemQuantity = QStringLiteral("ItemQuantity");
const QString ItemBarcode = QStringLiteral("ItemBarcode");

// A value missing from the file reads as the file's path, cut to this many characters.
constexpr qsizetype PathDefaultLength = 49;
// Longest file name the system takes, in bytes.
constexpr qsizetype FileNameBytes = 255;

QString itemSection(int row) {
    return QStringLiteral("Item") + QString::number(row);
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

QString trimBlanks(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return (begin == 0 && end == text.size()) ? text : text.mid(begin, end - begin);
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

} // namespace

QString inventoryFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

InventoryFile::InventoryFile(Inventory& inventory, Interaction& interaction, QString folder,
                             profile::FileSystem& fileSystem)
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
        interaction_.message(QStringLiteral("\"%1\" is not a plain file name. Type only a name "
                                            "such as inven.dat: inventory files are kept in %2.")
                                 .arg(cutForMessage(name), QDir::toNativeSeparators(folder_)),
                             MessageIcon::Exclamation);
    return plain;
}

void InventoryFile::write(const QString& section, const QString& key, const QString& value) {
    if (!iniSection_.isSharedWith(section))
        iniSection_ = section;
    iniKey_ = key;
    iniValue_ = value;
    writeIniValue();
}

void InventoryFile::read(const QString& section, const QString& key) {
    iniSection_ = section;
    iniKey_ = key;
    readIniValue();
}

// One value into the file being saved. Values that cannot be written say so at once; the others
// reach the disk together when the save ends, and say so then if the file cannot be written.
void InventoryFile::writeIniValue() {
    if (writable_ && file_->document().setValue(iniSection_, iniKey_, iniValue_)) {
        ++pendingWrites_;
        return;
    }
    interaction_.message(ApiError, MessageIcon::Exclamation);
}

// One value from the file being loaded, whole and trimmed of blanks. A missing value reads as
// the file's path; an empty one says so and leaves iniValue() as it was.
void InventoryFile::readIniValue() {
    const std::optional<QString> found = file_->document().value(iniSection_, iniKey_);
    if (!found) {
        QString path = file_->path().left(PathDefaultLength);
        if (!path.isEmpty() && path.back().isHighSurrogate())
            path.chop(1);
        iniValue_ = path;
        return;
    }
    QString value = trimBlanks(*found);
    if (value.isEmpty()) {
        interaction_.message(ApiError, MessageIcon::Exclamation);
        return;
    }
    iniValue_ = std::move(value);
}

void InventoryFile::cmdSave() {
    saveFileName_ = interaction_.prompt(SaveTitle, SavePrompt);
    if (saveFileName_.isEmpty() || !acceptName(saveFileName_))
        return;

    profile::ProfileFile file(pathOf(saveFileName_), fileSystem_);
    writable_ = QDir().mkpath(folder_) && file.read() != profile::ProfileFile::Status::Unreadable;
    pendingWrites_ = 0;
    file_ = &file;

    const InventoryTable& table = inventory_.table();
    if (writable_) {
        // Room for every line, as if the file were new: "[ItemK]" and four keys per row.
        qsizetype bytes = 64;
        for (const InventoryRow& row : table.rows())
            bytes +=
                72 + row.name.size() + row.price.size() + row.quantity.size() + row.barcode.size();
        file.document().reserve(4 + 5 * qsizetype(table.size()), bytes);
    }
    write(ListCount, ListCount, QString::number(table.size()));
    write(Tax, Tax, inventory_.taxText());
    for (int k = 0; k < table.size(); ++k) {
        // The row is selected as it is saved, but its own texts are written: the barcode edit
        // text holds only the first three characters of a longer barcode.
        inventory_.selectRow(k);
        const InventoryRow& row = table.row(k);
        const QString section = itemSection(k);
        write(section, ItemName, row.name);
        write(section, ItemPrice, row.price);
        write(section, ItemQuantity, row.quantity);
        write(section, ItemBarcode, row.barcode);
    }
    file_ = nullptr;

    if (pendingWrites_ > 0 && !file.write()) {
        for (int i = 0; i < pendingWrites_; ++i)
            interaction_.message(ApiError, MessageIcon::Exclamation);
    }
    pendingWrites_ = 0;
}

// Everything that would make a load fail is found before the inventory is touched.
bool InventoryFile::checkBeforeLoad(profile::ProfileFile& file, qint64& count) {
    auto refuse = [&](const QString& why) {
        interaction_.message(QStringLiteral("The inventory file \"%1\" %2 Nothing was loaded.")
                                 .arg(cutForMessage(loadFileName_), why),
                             MessageIcon::Exclamation);
        return false;
    };
    switch (file.read()) {
    case profile::ProfileFile::Status::Missing:
        return refuse(
            QStringLiteral("was not found in %1.").arg(QDir::toNativeSeparators(folder_)));
    case profile::ProfileFile::Status::Unreadable:
        return refuse(QStringLiteral("could not be read: %1.").arg(file.errorString()));
    case profile::ProfileFile::Status::Read:
        break;
    }
    const std::optional<QString> countText = file.document().value(ListCount, ListCount);
    if (!countText)
        return refuse(
            QStringLiteral("has no item count (ListCount): it is not an inventory file."));
    if (!readCount(trimBlanks(*countText), count))
        return refuse(QStringLiteral("is damaged: its item count (ListCount) \"%1\" is not a whole "
                                     "number of zero or more.")
                          .arg(cutForMessage(trimBlanks(*countText))));
    if (count > file.document().lineCount())
        return refuse(QStringLiteral("is damaged: its item count (ListCount) is larger than the "
                                     "file can hold."));
    return true;
}

void InventoryFile::cmdLoad() {
    for (;;) {
        loadFileName_ = interaction_.prompt(LoadTitle, LoadPrompt);
        if (loadFileName_.isEmpty())
            return;
        if (loadFileName_ != Browse)
            break;
        if (browse_)
            browse_();
    }
    if (!acceptName(loadFileName_))
        return;

    profile::ProfileFile file(pathOf(loadFileName_), fileSystem_);
    qint64 count = 0;
    if (!checkBeforeLoad(file, count))
        return;

    // Everything is read before the inventory is replaced: the old rows are cleared only
    // once the new ones stand ready (which also lets their memory serve the next load).
    file_ = &file;
    read(ListCount, ListCount);
    read(Tax, Tax);
    const QString tax = iniValue_;
    std::vector<InventoryRow> rows;
    rows.reserve(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
        const QString section = itemSection(k);
        InventoryRow row;
        read(section, ItemName);
        row.name = iniValue_;
        read(section, ItemPrice);
        row.price = iniValue_;
        read(section, ItemQuantity);
        row.quantity = iniValue_;
        read(section, ItemBarcode);
        row.barcode = iniValue_;
        rows.push_back(std::move(row));
    }
    file_ = nullptr;

    inventory_.clearInventory();
    inventory_.setTaxText(tax);
    inventory_.table().append(std::move(rows));
}

} // namespace tillwick
