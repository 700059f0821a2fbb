// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings.h"

#include "files/AtomicFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <cerrno>
#include <fcntl.h>

namespace tillwick {

namespace {

// A settings file is a few hundred bytes; anything far larger is not one.
constexpr qint64 LargestFile = 64 * 1024;

// Turns the path's separators into the platform's own; it is used only for paths shown in
// messages, so `path_` itself keeps the separators that `QDir::filePath` gives.
QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Reads the settings from the file's JSON; the reason when a value is not what it must be.
std::optional<Settings> fromJson(const QByteArray& bytes, QString& why) {
    // The parser reports where it stopped as a byte offset into `bytes`, and that offset goes into
    // the reason so the damaged spot can be found.
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        why =
            QCoreApplication::translate("tillwick::SettingsFile", "it is not JSON (%1 at byte %2)")
                .arg(error.errorString())
                .arg(error.offset);
        return std::nullopt;
    }
    // Valid JSON that is an array or a bare value parses without error but holds no keys, so it is
    // refused as well.
    if (!document.isObject()) {
        why =
            QCoreApplication::translate("tillwick::SettingsFile", "it holds no object of settings");
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    // A key that is absent leaves its member as the `Settings` default; `toJson` writes only
    // members that are set, so an absent key stays absent after a load and a save.
    Settings settings;
    // Exactly three capital letters: "EUR" passes, while "eur" and "EURO" fail; whether the code
    // names a known currency is settled later, in `sellerMoney`.
    static const QRegularExpression IsoCode(QStringLiteral("^[A-Z]{3}$"));
    // Up to nine digits, then optionally a point and one to four digits: "0.05" and "100" pass,
    // while ".5", "1." and "-1" fail.
    static const QRegularExpression Piece(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,4})?$"));
    // Each key is checked in turn, and the first value of the wrong form ends the read with its
    // reason, so a file with one bad value gives no settings at all, not the rest of them.
    if (object.contains(u"currency")) {
        const QJsonValue value = object.value(u"currency");
        if (!value.isString() || !IsoCode.match(value.toString()).hasMatch()) {
            why = QCoreApplication::translate(
                "tillwick::SettingsFile", "its currency is not a code of three capital letters");
            return std::nullopt;
        }
        settings.currency = value.toString();
    }
    if (object.contains(u"held")) {
        const QJsonValue value = object.value(u"held");
        if (!value.isArray()) {
            why = QCoreApplication::translate("tillwick::SettingsFile",
                                              "its notes and coins held are not a list");
            return std::nullopt;
        }
        QStringList held;
        // One bad entry refuses the whole list, so `held` is never stored half-read.
        for (const QJsonValue piece : value.toArray()) {
            if (!piece.isString() || !Piece.match(piece.toString()).hasMatch()) {
                why = QCoreApplication::translate(
                    "tillwick::SettingsFile",
                    "a note or coin held is not a face value such as \"0.05\"");
                return std::nullopt;
            }
            held.append(piece.toString());
        }
        settings.held = held;
    }
    if (object.contains(u"cashRounding")) {
        const QJsonValue value = object.value(u"cashRounding");
        if (!value.isBool()) {
            why = QCoreApplication::translate("tillwick::SettingsFile",
                                              "its cash rounding is neither true nor false");
            return std::nullopt;
        }
        settings.cashRounding = value.toBool();
    }
    if (object.contains(u"cardPayments")) {
        const QJsonValue value = object.value(u"cardPayments");
        if (!value.isBool()) {
            why = QCoreApplication::translate("tillwick::SettingsFile",
                                              "its card payments are neither true nor false");
            return std::nullopt;
        }
        settings.cardPayments = value.toBool();
    }
    if (object.contains(u"language")) {
        const QJsonValue value = object.value(u"language");
        // The code must match a listed one exactly: "en" passes, "en-US" fails; the message lists
        // the accepted codes.
        if (!value.isString() || !SettingsFile::languages().contains(value.toString())) {
            why = QCoreApplication::translate("tillwick::SettingsFile",
                                              "its language is not one the register speaks (%1)")
                      .arg(SettingsFile::languages().join(QStringLiteral(", ")));
            return std::nullopt;
        }
        settings.language = value.toString();
    }
    // Receipts: a switch, texts of a bounded length, a paper of the list.
    const auto flag = [&](QStringView key, std::optional<bool>& into, const char* wrong) {
        if (!object.contains(key))
            return true;
        const QJsonValue value = object.value(key);
        if (!value.isBool()) {
            why = QCoreApplication::translate("tillwick::SettingsFile", wrong);
            return false;
        }
        into = value.toBool();
        return true;
    };
    // The length is counted in UTF-16 units by `QString::size`: with a limit of 200, a 201-unit
    // printer name is refused, and %1 in the reason becomes 200.
    const auto text = [&](QStringView key, std::optional<QString>& into, qsizetype longest,
                          const char* wrong) {
        if (!object.contains(key))
            return true;
        const QJsonValue value = object.value(key);
        if (!value.isString() || value.toString().size() > longest) {
            why = QCoreApplication::translate("tillwick::SettingsFile", wrong).arg(longest);
            return false;
        }
        into = value.toString();
        return true;
    };
    // `||` stops at the first check that fails, so the checks run in this order and `why` holds
    // only that key's reason.
    if (!flag(u"receipts", settings.receipts,
              QT_TRANSLATE_NOOP("tillwick::SettingsFile",
                                "its receipts are neither true nor false")) ||
        !text(u"sellerName", settings.sellerName, SettingsFile::MaxSellerName,
              QT_TRANSLATE_NOOP("tillwick::SettingsFile",
                                "the seller's name is not a text of at most %1 characters")) ||
        !text(u"sellerAddress", settings.sellerAddress, SettingsFile::MaxSellerAddress,
              QT_TRANSLATE_NOOP("tillwick::SettingsFile",
                                "the seller's address is not a text of at most %1 characters")) ||
        !flag(u"receiptAfterSale", settings.receiptAfterSale,
              QT_TRANSLATE_NOOP("tillwick::SettingsFile",
                                "its receipt after each sale is neither true nor false")) ||
        !text(u"receiptPrinter", settings.receiptPrinter, 200,
              QT_TRANSLATE_NOOP("tillwick::SettingsFile",
                                "its receipt printer is not a name of at most %1 characters")))
        return std::nullopt;
    if (object.contains(u"receiptPaper")) {
        const QJsonValue value = object.value(u"receiptPaper");
        // The paper name must match a listed one exactly: "80mm" passes, "80 mm" does not.
        if (value.isString() && SettingsFile::receiptPapers().contains(value.toString())) {
            settings.receiptPaper = value.toString();
        } else {
            why = QCoreApplication::translate("tillwick::SettingsFile",
                                              "its receipt paper is not one of %1")
                      .arg(SettingsFile::receiptPapers().join(QStringLiteral(", ")));
            return std::nullopt;
        }
    }
    if (object.contains(u"keepStock")) {
        const QJsonValue value = object.value(u"keepStock");
        if (!value.isBool()) {
            why = QCoreApplication::translate("tillwick::SettingsFile",
                                              "its keeping of the stock is neither true nor false");
            return std::nullopt;
        }
        settings.keepStock = value.toBool();
    }
    if (object.contains(u"lastInventory")) {
        // A plain name in the data folder, as the inventory prompts take one: nothing that
        // reaches out of the folder.
        const QJsonValue value = object.value(u"lastInventory");
        // A non-string value gives an empty `name` here, and the `isString` test below refuses it
        // either way.
        const QString name = value.toString();
        if (!value.isString() || name.isEmpty() || name.contains(u'/') ||
            name.contains(QChar(u'\0')) || name == QLatin1StringView(".") ||
            name == QLatin1StringView("..")) {
            why = QCoreApplication::translate("tillwick::SettingsFile",
                                              "its last inventory is not a plain file name");
            return std::nullopt;
        }
        settings.lastInventory = name;
    }
    if (object.contains(u"productBarcodes")) {
        const QJsonValue value = object.value(u"productBarcodes");
        if (!value.isBool()) {
            why = QCoreApplication::translate("tillwick::SettingsFile",
                                              "its product barcodes are neither true nor false");
            return std::nullopt;
        }
        settings.productBarcodes = value.toBool();
    }
    // Reached only when every key that is present passed its check.
    return settings;
}

// Writes only the members that are set, indented; `QJsonObject` keeps its keys sorted, so the
// file's key order does not follow the order of the inserts below.
QByteArray toJson(const Settings& settings) {
    QJsonObject object;
    if (settings.currency)
        object.insert(u"currency", *settings.currency);
    if (settings.held)
        object.insert(u"held", QJsonArray::fromStringList(*settings.held));
    if (settings.cashRounding)
        object.insert(u"cashRounding", *settings.cashRounding);
    if (settings.language)
        object.insert(u"language", *settings.language);
    if (settings.cardPayments)
        object.insert(u"cardPayments", *settings.cardPayments);
    if (settings.receipts)
        object.insert(u"receipts", *settings.receipts);
    if (settings.sellerName)
        object.insert(u"sellerName", *settings.sellerName);
    if (settings.sellerAddress)
        object.insert(u"sellerAddress", *settings.sellerAddress);
    if (settings.receiptPaper)
        object.insert(u"receiptPaper", *settings.receiptPaper);
    if (settings.receiptAfterSale)
        object.insert(u"receiptAfterSale", *settings.receiptAfterSale);
    if (settings.receiptPrinter)
        object.insert(u"receiptPrinter", *settings.receiptPrinter);
    if (settings.keepStock)
        object.insert(u"keepStock", *settings.keepStock);
    if (settings.lastInventory)
        object.insert(u"lastInventory", *settings.lastInventory);
    if (settings.productBarcodes)
        object.insert(u"productBarcodes", *settings.productBarcodes);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

} // namespace

// The path is the data folder joined with `FileName`, read as Latin-1.
SettingsFile::SettingsFile(const QString& dataFolder, files::FileSystem& fileSystem)
    : path_(QDir(dataFolder).filePath(QString::fromLatin1(FileName)))
    , fileSystem_(fileSystem) {}

// The order of this list is the order in which the refusal message names the languages.
const QStringList& SettingsFile::languages() {
    static const QStringList Languages{QStringLiteral("en"), QStringLiteral("de"),
                                       QStringLiteral("fr"), QStringLiteral("es")};
    return Languages;
}

const QStringList& SettingsFile::receiptPapers() {
    static const QStringList Papers{QStringLiteral("80mm"), QStringLiteral("58mm"),
                                    QStringLiteral("A4"), QStringLiteral("Letter")};
    return Papers;
}

// Never fails outright: every failure gives the defaults, with `problem` set for the user; a
// missing file, seen as ENOENT, gives the defaults with no problem at all.
SettingsFile::Loaded SettingsFile::load() const {
    Loaded loaded;
    const QByteArray name = QFile::encodeName(path_);
    // A negative descriptor means the open failed, with the cause in `errno`.
    const int fd = fileSystem_.openFile(name.constData(), O_RDONLY);
    if (fd < 0) {
        if (errno != ENOENT)
            loaded.problem =
                QCoreApplication::translate("tillwick::SettingsFile",
                                            "The settings file %1 could not be read: %2. The "
                                            "register uses its defaults.")
                    .arg(native(path_), qt_error_string(errno));
        return loaded;
    }
    // One byte more than `LargestFile` is read so that an oversized file shows up without reading
    // all of it: a 70,000-byte file yields 65,537 bytes and is refused, while one of exactly
    // 65,536 bytes is parsed.
    QByteArray bytes(LargestFile + 1, Qt::Uninitialized);
    const ssize_t got =
        files::readUntilFullOrEnd(fileSystem_, fd, bytes.data(), size_t(bytes.size()));
    // `errno` is kept before `closeFile`, which could change it, so the message reports the read's
    // own error.
    const int readError = errno;
    fileSystem_.closeFile(fd);
    if (got < 0) {
        loaded.problem =
            QCoreApplication::translate("tillwick::SettingsFile",
                                        "The settings file %1 could not be read: %2. The register "
                                        "uses its defaults.")
                .arg(native(path_), qt_error_string(readError));
        return loaded;
    }
    // Drops the uninitialized tail past the bytes actually read, so the parser sees only the
    // file's content.
    bytes.truncate(qsizetype(got));
    QString why;
    std::optional<Settings> read;
    // An oversized file is treated as damaged, and is set aside just like one that fails to parse.
    if (got > LargestFile)
        why = QCoreApplication::translate("tillwick::SettingsFile",
                                          "it is far larger than a settings file");
    else
        read = fromJson(bytes, why);
    if (read) {
        loaded.settings = *read;
        return loaded;
    }
    // Damaged: kept aside under a name of its own, so that a later save never writes over it.
    const QString aside = path_ + QStringLiteral(".damaged-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // `renameFile` gives 0 on success; on failure `errno` gives the cause shown in the message.
    if (fileSystem_.renameFile(name.constData(), QFile::encodeName(aside).constData()) == 0) {
        loaded.keptAs = aside;
        loaded.problem =
            QCoreApplication::translate("tillwick::SettingsFile",
                                        "The settings file %1 is damaged: %2. It is kept as %3, "
                                        "and the register uses its defaults.")
                .arg(native(path_), why, native(aside));
    } else {
        // Set from a const method, this blocks every later `save` of this object, so the
        // unreadable file stays as it is for the user to recover.
        damagedInPlace_ = true;
        loaded.problem =
            QCoreApplication::translate("tillwick::SettingsFile",
                                        "The settings file %1 is damaged: %2, and could not be "
                                        "kept aside (%3). The register uses its defaults and "
                                        "will not write over it.")
                .arg(native(path_), why, qt_error_string(errno));
    }
    return loaded;
}

// Refuses while a damaged file could not be set aside; otherwise it makes the folder, then writes
// the whole JSON through `AtomicFile`. It gives false with the reason in `error` when one is asked
// for.
bool SettingsFile::save(const Settings& settings, QString* error) const {
    if (damagedInPlace_) {
        if (error)
            *error = QCoreApplication::translate(
                         "tillwick::SettingsFile",
                         "the damaged settings file %1 is still there: move it away "
                         "first")
                         .arg(native(path_));
        return false;
    }
    // `mkpath` also makes missing parent folders, and gives true when the folder already exists.
    if (!QDir().mkpath(QFileInfo(path_).path())) {
        if (error)
            *error = QCoreApplication::translate("tillwick::SettingsFile",
                                                 "the folder %1 could not be created")
                         .arg(native(QFileInfo(path_).path()));
        return false;
    }
    const QByteArray bytes = toJson(settings);
    files::AtomicFile file(path_, fileSystem_);
    // `open`, `write` and `commit` must each succeed; `&&` stops at the first that fails, and
    // `errorString` then gives that failure's reason.
    if (file.open() && file.write(bytes.constData(), bytes.size()) && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

// The currency comes from the settings' code when that names a known one, else from the locale;
// when neither yields a currency, a default `SellerMoney` is returned. A code such as "XYZ" passes
// the file check, but if `find` knows no such currency the locale's currency is used.
SellerMoney sellerMoney(const Settings& settings, const QLocale& locale) {
    std::optional<Currency> currency;
    if (settings.currency)
        currency = Currency::find(*settings.currency);
    if (!currency)
        currency = Currency::forLocale(locale);
    if (!currency)
        return SellerMoney();
    // The usual cash step is replaced by the currency's optional step only when rounding is
    // switched on and that step exists; an unset `cashRounding` counts as off.
    Money step = currency->cashStep();
    if (settings.cashRounding.value_or(false) && currency->optionalCashStep())
        step = *currency->optionalCashStep();
    // The held face values, or their absence, go to `heldPieces` as read, which turns them into
    // the pieces the drawer is counted in.
    std::vector<Denomination> held = SellerMoney::heldPieces(*currency, settings.held);
    return SellerMoney(MoneyFormat(*currency, locale), std::move(held), step);
}

} // namespace tillwick
