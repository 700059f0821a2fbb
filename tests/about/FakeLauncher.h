// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "about/ProgramLauncher.h"

#include <QHash>
#include <QStringList>

namespace tillwick::test {

// Starts nothing: records what it was asked in `calls` ("find NAME", "command LINE",
// "program PATH") and finds the programs listed in `onPath` (name -> full path).
class FakeLauncher : public about::ProgramLauncher {
public:
    bool startCommandLine(const QString& commandLine) override {
        calls.append(QStringLiteral("command ") + commandLine);
        return startsSucceed;
    }
    bool startProgram(const QString& program) override {
        calls.append(QStringLiteral("program ") + program);
        return startsSucceed;
    }
    QString findProgram(const QString& name) override {
        calls.append(QStringLiteral("find ") + name);
        return onPath.value(name);
    }

    QHash<QString, QString> onPath;
    bool startsSucceed = true;
    QStringList calls;
};

} // namespace tillwick::test
