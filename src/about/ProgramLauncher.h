// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tillwick::about {

// Finds and starts other programs. The register never waits for what it starts.
class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;

    // Starts a command line: a program followed by its arguments. True when it started.
    virtual bool startCommandLine(const QString& commandLine) = 0;

    // Starts the program file `program` with no arguments. True when it started.
    virtual bool startProgram(const QString& program) = 0;

    // The full path of the program called `name` on the search path, or "" if there is none.
    virtual QString findProgram(const QString& name) = 0;
};

} // namespace tillwick::about
