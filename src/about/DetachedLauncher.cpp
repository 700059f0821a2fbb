// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DetachedLauncher.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace tillwick::about {

bool DetachedLauncher::startCommandLine(const QString& commandLine) {
    QStringList arguments = QProcess::splitCommand(commandLine);
    if (arguments.isEmpty())
        return false;
    const QString program = arguments.takeFirst();
    return QProcess::startDetached(program, arguments);
}

bool DetachedLauncher::startProgram(const QString& program) {
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, {});
}

QString DetachedLauncher::findProgram(const QString& name) {
    const QString found = QStandardPaths::findExecutable(name);
    // Start exactly the file that was found, whatever the working folder is by then.
    return found.isEmpty() ? QString() : QFileInfo(found).absoluteFilePath();
}

} // namespace tillwick::about
