// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ProgramLauncher.h"

namespace tillwick::about {

// Starts programs as processes of their own that outlive the register. No shell is involved:
// a command line is split into the program and its arguments, and nothing in it is run as a
// shell command.
class DetachedLauncher : public ProgramLauncher {
public:
    bool startCommandLine(const QString& commandLine) override;
    bool startProgram(const QString& program) override;
    QString findProgram(const QString& name) override;
};

} // namespace tillwick::about
