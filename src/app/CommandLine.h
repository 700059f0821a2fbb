// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace tillwick {

// The program's command line, read the way Linux programs read theirs:
//   tillwick                       opens the register
//   tillwick --day                 opens it with the Sales of the Day window
//   tillwick --report [ARGUMENT]   the page of a day's sales (ReportCommand reads the argument)
//   tillwick -h | --help           prints the usage and ends
//   tillwick -v | --version        prints the version and ends
// Anything else is a mistake: one line on standard error and the status 2. Qt's own options
// (-platform, -style, -session from a session manager, ...) are let through to Qt.
// Nothing here needs a QCoreApplication, so --help and --version work without a display.
class CommandLine {
public:
    enum class Action { Register, Report, Help, Version, Mistake };

    struct Outcome {
        Action action = Action::Register;
        int status = 0;              // the exit status for Help, Version and Mistake
        QString output;              // for standard output (Help, Version)
        QString error;               // for standard error (Mistake)
        QStringList reportArguments; // for Report: the program's name, "--report", its argument
        bool dayWindow = false;      // for Register: with the Sales of the Day window (--day)
    };

    // `arguments` as the program got them, its name first.
    static Outcome read(const QStringList& arguments);

    // Why the register cannot open its window in `environment`: one line for standard error,
    // empty when a display is there to try.
    static QString missingDisplay(const QProcessEnvironment& environment);

    // The exit status when there is no display.
    static constexpr int NoDisplayStatus = 1;
    static constexpr int MistakeStatus = 2;
};

} // namespace tillwick
