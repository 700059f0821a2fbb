// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace tillwick {

// `tillwick --report [YYYY-MM-DD]`: writes the page of a day's takings into the data folder and
// opens it in the web browser; without one it says where the page is. Without a date, the day
// still open (a sale after midnight belongs to the day not yet closed), or today when none is.
// `tillwick --report FROM..TO` (2026-01-01..2026-12-31) does the same with the page of the
// days from FROM to TO, both included. It opens no window of its own.
class ReportCommand {
public:
    struct Outcome {
        int status = 0; // the program's exit status
        QString output; // for standard output
        QString error;  // for standard error
    };
    // `arguments` as the program got them, its name first; `open` starts the browser on a page
    // and says whether it could (nothing: no browser to try).
    static Outcome run(const QStringList& arguments, const QString& folder,
                       const std::function<bool(const QUrl&)>& open);
};

// Runs the report for main() on `arguments` (the program's name, "--report" and what the
// command line gave it): the browser is tried only on a desktop.
int runReportCommand(int argc, char* argv[], const QStringList& arguments);

} // namespace tillwick
