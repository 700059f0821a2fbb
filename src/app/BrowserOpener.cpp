// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BrowserOpener.h"

#include "port/Interaction.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <memory>

namespace tillwick {

BrowserOpener::BrowserOpener(Interaction& interaction, Failure failure, QString program,
                             std::chrono::milliseconds patience, QObject* parent)
    : QObject(parent)
    , interaction_(interaction)
    , failure_(std::move(failure))
    , program_(std::move(program))
    , patience_(patience) {}

bool BrowserOpener::open(const QUrl& url) {
    // A name that is not an absolute path is looked up on the search path; an absolute one is used
    // only if it is an executable file. An empty result means false, and no process is made.
    const QFileInfo given(program_);
    const QString program = !given.isAbsolute() ? QStandardPaths::findExecutable(program_)
                            : given.isFile() && given.isExecutable() ? program_
                                                                     : QString();
    if (program.isEmpty())
        return false;
    // The same text goes to xdg-open as its only argument and to the failure message.
    const QString page = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile())
                                           : url.toString(QUrl::FullyEncoded);

    // The process is parented to the opener, so one still running is deleted along with it.
    auto* process = new QProcess(this);
    process->setProgram(program);
    process->setArguments({page});
    // What xdg-open and the browser print goes where the register's own output goes.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    // Until `patience` has passed, a failure is the browser's; after it, the browser is up.
    auto watching = std::make_shared<bool>(true);
    // The process is the timer's context, so the lambda is dropped if the process is deleted
    // first.
    QTimer::singleShot(patience_, process, [watching] { *watching = false; });
    // This tells the person at most once, and only while watching: the first failure, or the end
    // of the patience, clears the flag.
    auto failed = [this, page, watching] {
        if (!*watching)
            return;
        *watching = false;
        interaction_.message(failure_(page), MessageIcon::Exclamation);
    };
    connect(process, &QProcess::errorOccurred, this,
            [process, failed](QProcess::ProcessError error) {
                if (error != QProcess::FailedToStart)
                    return; // a crash is told by finished()
                // deleteLater is used instead of delete because the process is still emitting this
                // signal.
                process->deleteLater();
                failed();
            });
    connect(process, &QProcess::finished, this,
            [process, failed](int code, QProcess::ExitStatus status) {
                process->deleteLater();
                // Any crash or nonzero exit code counts as a failure; once the patience has
                // passed, failed() returns without a message.
                if (status != QProcess::NormalExit || code != 0)
                    failed();
            });
    // This returns before the process is up; later outcomes arrive through the two connections
    // above.
    process->start(QIODevice::ReadOnly);
    return true;
}

} // namespace tillwick
