// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/FileSystem.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <map>
#include <optional>
#include <vector>

namespace tillwick::sales {

// A day of the record by its name: the date it trades on, and, when a date holds more than one
// day (a day was closed and another opened on the same date), its part: 2 for the second.
struct DayName {
    QDate date;
    int part = 1;

    // "2026-12-13", "2026-12-13-2": the name the seller types and the pages show.
    QString text() const;
    // A name as text() writes it; nothing for any other text. `explicitPart` tells whether the
    // text named a part ("2026-12-13-1" names the first day of the date, "2026-12-13" the date).
    static std::optional<DayName> read(QStringView text, bool* explicitPart = nullptr);
    // "2026-12-13" or "2026-12-13 (2nd day)", for the window's heading and the pages.
    QString shown() const;

    friend bool operator==(const DayName&, const DayName&) = default;
    friend bool operator<(const DayName& a, const DayName& b) {
        return a.date != b.date ? a.date < b.date : a.part < b.part;
    }
};

// "1st", "2nd", "23rd".
QString ordinal(int number);

// The days of the sales record, and the one place that knows their files. A day is one file,
// `sales-2026-12-13.csv` (`sales-2026-12-13-2.csv` for a date's second day), with its page
// beside it, `takings-2026-12-13.html`.
//
// The books have at most one open day: the newest day, as long as it has no `close` line. It
// stays open until the seller closes it; neither midnight nor a restart nor the clock ends it.
// Once it is closed, the next line opens a new day. Older days without a close (from before the
// register closed days, or closed by hand) are days like the others, only not closed: the
// newest day alone is ever written to.
//
// A day is named by the date it trades on. A new day takes the date of the line that opens it,
// except that no day is ever named before the newest: with the clock set back past a closed day,
// the new day takes the next part of that day's date. A day opened by the drawer alone (a float
// entered the night before) is named again by its first sale's date (see SalesLog).
class DayFiles {
public:
    explicit DayFiles(QString folder, files::FileSystem& fileSystem = files::FileSystem::local());

    const QString& folder() const { return folder_; }
    files::FileSystem& fileSystem() const { return fileSystem_; }

    static QString recordFileName(const DayName& day);
    static QString pageFileName(const DayName& day);
    // A day file's name read back; nothing for a name that is not one.
    static std::optional<DayName> readRecordFileName(QStringView fileName);
    QString recordPath(const DayName& day) const;
    QString pagePath(const DayName& day) const;

    // The days in the record, oldest first, or an empty list with the problem in `error`.
    std::vector<DayName> list(QString* error = nullptr) const;
    // The days that trade on `date`, first part first.
    std::vector<DayName> onDate(QDate date) const;
    // The newest day: the open one when there is one, else the day closed last, which the books
    // show until the next line opens a day.
    std::optional<DayName> newest() const;

    // Whether the day's record holds its close. A closed day stays closed: once seen, it is not
    // read again; an open one is read only from where it was read last.
    bool isClosed(const DayName& day) const;
    // The open day: the newest, when it is not closed.
    std::optional<DayName> openDay() const;
    // The name a new day takes when a line at `date` opens it (no day being open).
    DayName nextDay(QDate date) const;
    // The day a line written at `date` goes in: the open day, or the day a new one takes.
    DayName dayForLine(QDate date) const;
    // The day a sale imported as of `date` goes in: the newest day of that date when it is not
    // closed, else the date's next part (for importing and tests, not the register's own sales).
    DayName dayForImport(QDate date) const;

    // Whether the day's page is there and was written from the closed day, so final.
    bool pageIsFinal(const DayName& day) const;
    // The mark a final page carries in its head.
    static constexpr char FinalMark[] = "<meta name=\"tillwick-page\" content=\"final\">";

private:
    struct Scan {
        qint64 read = 0; // up to the end of its last whole line
        bool closed = false;
    };

    QString folder_;
    files::FileSystem& fileSystem_;
    mutable std::map<QString, Scan> scans_;
};

} // namespace tillwick::sales
