// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DayFiles.h"

#include "SalesCsv.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>

namespace tillwick::sales {

namespace {

// A day's record larger than this is not read.
constexpr off_t MaxRecord = off_t(1) << 30;
// How much of a page's start is read for its mark.
constexpr qsizetype PageHead = 4096;

// Gives the "yyyy-MM-dd" form that day names and file names are built from; readDate reads exactly
// this form back.
QString dateText(QDate date) {
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// "yyyy-MM-dd", digits and dashes exactly.
QDate readDate(QStringView text) {
    // Checks the shape before QDate parses it: exactly ten characters, with a dash at index 4 and
    // at index 7 and digits everywhere else. QDate::fromString then gives an invalid date for
    // shapes that name no day, such as 2026-02-30, and callers treat that as "not a name".
    if (text.size() != 10)
        return {};
    for (qsizetype i = 0; i < text.size(); ++i)
        if ((i == 4 || i == 7) ? text[i] != u'-' : (text[i] < u'0' || text[i] > u'9'))
            return {};
    return QDate::fromString(text.toString(), QStringLiteral("yyyy-MM-dd"));
}

// "-N" after a date: N from 1 (or from 2 in a file name), without leading zeros; 0 when it is
// not one.
int readPart(QStringView rest, int least) {
    // The rest must be a dash and one to five digits (size 2 to 6), and must not start with 0.
    // Five digits keep toInt within int range. Examples: "-2" with least 2 gives 2; "-1" with
    // least 2 gives 0; "-02" gives 0 because of the leading zero; "-2a" gives 0.
    if (rest.size() < 2 || rest.size() > 6 || rest[0] != u'-' || rest[1] == u'0')
        return 0;
    for (QChar c : rest.sliced(1))
        if (c < u'0' || c > u'9')
            return 0;
    const int part = rest.sliced(1).toInt();
    return part >= least ? part : 0;
}

} // namespace

// The 11 to 13 test comes before the last digit, so 11, 12, 13, 111 and 112 take "th" rather than
// "st", "nd" or "rd". Example: 23 has tens 23 and ones 3, so it gives "%1rd", that is "23rd".
// QT_TRANSLATE_NOOP only marks the texts for translation; translate() looks them up under the same
// context when called.
QString ordinal(int number) {
    const int tens = number % 100, ones = number % 10;
    const char* suffix = tens >= 11 && tens <= 13
                             ? QT_TRANSLATE_NOOP("tillwick::sales::DayFiles", "%1th")
                         : ones == 1 ? QT_TRANSLATE_NOOP("tillwick::sales::DayFiles", "%1st")
                         : ones == 2 ? QT_TRANSLATE_NOOP("tillwick::sales::DayFiles", "%1nd")
                         : ones == 3 ? QT_TRANSLATE_NOOP("tillwick::sales::DayFiles", "%1rd")
                                     : QT_TRANSLATE_NOOP("tillwick::sales::DayFiles", "%1th");
    return QCoreApplication::translate("tillwick::sales::DayFiles", suffix).arg(number);
}

// Part 1 carries no suffix, so the first day of a date is just its date; part 2 gives
// "2026-12-13-2".
QString DayName::text() const {
    return part > 1 ? QStringLiteral("%1-%2").arg(dateText(date)).arg(part) : dateText(date);
}

// Part 1 shows only the date; later parts add the translated ordinal, for example "2026-12-13 (2nd
// day)".
QString DayName::shown() const {
    return part > 1 ? QCoreApplication::translate("tillwick::sales::DayFiles", "%1 (%2 day)")
                          .arg(dateText(date), ordinal(part))
                    : dateText(date);
}

// The first ten characters must be a date. Anything after them must be a part from 1, so
// "2026-12-13-1" reads as part 1 with explicitPart set to true, while "2026-12-13" reads as part 1
// with it false. explicitPart is written only once the date is valid. first() is limited to the
// text's size so that short text can be sliced.
std::optional<DayName> DayName::read(QStringView text, bool* explicitPart) {
    DayName name;
    name.date = readDate(text.first(std::min<qsizetype>(text.size(), 10)));
    if (!name.date.isValid())
        return std::nullopt;
    if (explicitPart)
        *explicitPart = text.size() > 10;
    if (text.size() == 10)
        return name;
    name.part = readPart(text.sliced(10), 1);
    if (name.part == 0)
        return std::nullopt;
    return name;
}

DayFiles::DayFiles(QString folder, files::FileSystem& fileSystem)
    : folder_(std::move(folder))
    , fileSystem_(fileSystem) {}

QString DayFiles::recordFileName(const DayName& day) {
    return QStringLiteral("sales-%1.csv").arg(day.text());
}

QString DayFiles::pageFileName(const DayName& day) {
    return QStringLiteral("takings-%1.html").arg(day.text());
}

// "sales-" is 6 characters, the date 10 and ".csv" 4, hence the least size of 20 and the date at
// index 6. The part lies between index 16 and ".csv". Example: "sales-2026-12-13-2.csv" (22
// characters) leaves "-2", so part 2. Parts start from 2 here, so "sales-2026-12-13-1.csv" is
// refused and each day has one file name.
std::optional<DayName> DayFiles::readRecordFileName(QStringView name) {
    // sales-yyyy-MM-dd.csv or sales-yyyy-MM-dd-N.csv, N from 2, without leading zeros
    if (!name.startsWith(u"sales-") || !name.endsWith(u".csv") || name.size() < 20)
        return std::nullopt;
    DayName read;
    read.date = readDate(name.sliced(6, 10));
    if (!read.date.isValid())
        return std::nullopt;
    const QStringView rest = name.sliced(16, name.size() - 20);
    if (rest.isEmpty())
        return read;
    read.part = readPart(rest, 2);
    if (read.part == 0)
        return std::nullopt;
    return read;
}

QString DayFiles::recordPath(const DayName& day) const {
    return QDir(folder_).filePath(recordFileName(day));
}

QString DayFiles::pagePath(const DayName& day) const {
    return QDir(folder_).filePath(pageFileName(day));
}

// A folder that is not there yet (ENOENT) gives an empty list without an error. Other listing
// failures give an empty list and fill `error`. Names that are not day files are skipped. Sorting
// uses DayName's operator<, by date and then by part, so back() is the newest day.
std::vector<DayName> DayFiles::list(QString* error) const {
    std::vector<std::string> names;
    if (fileSystem_.listFolder(QFile::encodeName(folder_).constData(), names) < 0) {
        if (error && errno != ENOENT)
            *error = QCoreApplication::translate(
                         "tillwick::sales::DayFiles",
                         "the folder %1 of the sales record could not be read: %2")
                         .arg(QDir::toNativeSeparators(folder_), qt_error_string(errno));
        return {};
    }
    std::vector<DayName> days;
    for (const std::string& name : names)
        if (const auto read = readRecordFileName(QFile::decodeName(name.c_str())))
            days.push_back(*read);
    std::sort(days.begin(), days.end());
    return days;
}

// Filters the sorted list, so the date's parts stay in rising order and back() is its latest part.
std::vector<DayName> DayFiles::onDate(QDate date) const {
    std::vector<DayName> days = list();
    days.erase(std::remove_if(days.begin(), days.end(),
                              [date](const DayName& day) { return day.date != date; }),
               days.end());
    return days;
}

std::optional<DayName> DayFiles::newest() const {
    const std::vector<DayName> days = list();
    if (days.empty())
        return std::nullopt;
    return days.back();
}

// Works from a per-path cache. Once a close has been seen, it answers true without opening the
// file. Otherwise it reads only the bytes after the last whole line read before. A file that
// cannot be opened drops its cache entry, so a file that appears later is read from its start.
// When stat fails or the file is over MaxRecord, no bytes are read and the scan does not move.
bool DayFiles::isClosed(const DayName& day) const {
    const QString path = recordPath(day);
    // operator[] creates a zero Scan (from the start, not closed) the first time a path is asked
    // about.
    Scan& scan = scans_[path];
    if (scan.closed)
        return true;
    const int fd = fileSystem_.openFile(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0) {
        scans_.erase(path);
        return false;
    }
    struct stat status {};
    QByteArray bytes;
    if (fileSystem_.statFile(fd, &status) == 0 && status.st_size <= MaxRecord) {
        if (status.st_size < scan.read)
            scan.read = 0; // not the file read before
        bytes.resize(qsizetype(status.st_size - scan.read));
        if (!files::readFullyAt(fileSystem_, fd, bytes.data(), size_t(bytes.size()),
                                off_t(scan.read)))
            bytes.clear();
    }
    fileSystem_.closeFile(fd);
    // Whole lines only: one being written is read again next time.
    const qsizetype whole = bytes.lastIndexOf('\n') + 1;
    // Only lines starting with this prefix are handed to readLine; every other line is skipped
    // without being parsed.
    static constexpr QByteArrayView Close("0,close,");
    for (qsizetype start = 0; start < whole;) {
        const qsizetype end = bytes.indexOf('\n', start);
        QByteArrayView line(bytes.constData() + start, end - start);
        start = end + 1;
        if (!line.startsWith(Close))
            continue;
        // Drops a CR so that lines ending in CRLF parse like lines ending in LF.
        if (line.endsWith('\r'))
            line.chop(1);
        RecordLine read;
        QString why;
        // The prefix alone does not close the day: the line must parse and be of Kind::Close, so a
        // damaged line that starts with the prefix leaves the day open.
        if (readLine(line, read, why) && read.kind == RecordLine::Kind::Close) {
            scan.closed = true;
            break;
        }
    }
    // Moves forward by whole lines only. When nothing was read, whole is 0 and the next call reads
    // from the same offset.
    scan.read += whole;
    return scan.closed;
}

// Only the newest day can be open; older days without a close are never returned here.
std::optional<DayName> DayFiles::openDay() const {
    const auto day = newest();
    if (day && !isClosed(*day))
        return day;
    return std::nullopt;
}

// A date after the newest day's date opens part 1 of that date. The same date, or a clock set
// back, gives the newest date's next part. Example: with newest 2026-12-13 part 1 and a line at
// 2026-12-12, the result is 2026-12-13 part 2.
DayName DayFiles::nextDay(QDate date) const {
    const auto last = newest();
    if (!last || date > last->date)
        return {date, 1};
    return {last->date, last->part + 1};
}

DayName DayFiles::dayForLine(QDate date) const {
    if (const auto open = openDay())
        return *open;
    return nextDay(date);
}

// Looks only at the days of `date`, not at the newest day overall. Example: with parts 1 and 2 on
// the date and part 2 closed, the result is part 3; with no days on the date, the result is part
// 1.
DayName DayFiles::dayForImport(QDate date) const {
    const std::vector<DayName> parts = onDate(date);
    if (!parts.empty() && !isClosed(parts.back()))
        return parts.back();
    return {date, parts.empty() ? 1 : parts.back().part + 1};
}

// Reads at most the first PageHead bytes, so the mark must sit within the first 4096 bytes of the
// page; dayReportHtml puts it right after the charset line. A missing, unreadable or empty page
// counts as not final, so the next write replaces it.
bool DayFiles::pageIsFinal(const DayName& day) const {
    const int fd = fileSystem_.openFile(QFile::encodeName(pagePath(day)).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    QByteArray head(PageHead, Qt::Uninitialized);
    const ssize_t got = files::readUntilFullOrEnd(fileSystem_, fd, head.data(), size_t(PageHead));
    fileSystem_.closeFile(fd);
    if (got <= 0)
        return false;
    head.truncate(qsizetype(got));
    return head.contains(FinalMark);
}

} // namespace tillwick::sales
