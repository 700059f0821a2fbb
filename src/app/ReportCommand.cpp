// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportCommand.h"

#include "inventory/InventoryFile.h"
#include "sales/DayReport.h"
#include "sales/SalesLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <cstdio>

namespace tillwick {

ReportCommand::Outcome ReportCommand::run(const QStringList& arguments, const QString& folder,
                                          QDate today,
                                          const std::function<bool(const QUrl&)>& open) {
    Outcome outcome;
    QDate day = today;
    if (arguments.size() > 3 || (arguments.size() == 3 && [&] {
            day = QDate::fromString(arguments[2], QStringLiteral("yyyy-MM-dd"));
            return arguments[2].size() != 10 || !day.isValid();
        }())) {
        outcome.status = 2;
        outcome.error = QStringLiteral("Usage: tillwick --report [YYYY-MM-DD]\n"
                                       "Writes the page of a day's sales (today by default) "
                                       "and opens it in the web browser.\n");
        return outcome;
    }
    const sales::WrittenReport written = sales::writeDayReport(folder, day);
    const QString page = QDir::toNativeSeparators(written.path);
    if (!written.error.isEmpty()) {
        outcome.status = 1;
        outcome.error = QStringLiteral("The page of the sales could not be written to %1: %2.\n")
                            .arg(page, written.error);
        return outcome;
    }
    if (!open || !open(QUrl::fromLocalFile(written.path)))
        outcome.output = QStringLiteral("The sales of %1 are on the page %2\n")
                             .arg(day.toString(QStringLiteral("yyyy-MM-dd")), page);
    return outcome;
}

int runReportCommand(int argc, char* argv[], const QStringList& arguments) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tillwick"));
    // The page opens in the desktop's web browser through xdg-open rather than
    // QDesktopServices, which needs a QGuiApplication: no window, and nothing to fail without a
    // display.
    auto open = [](const QUrl& page) {
        if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
            return false;
        return QProcess::startDetached(QStringLiteral("xdg-open"), {page.toLocalFile()});
    };
    const ReportCommand::Outcome outcome = ReportCommand::run(
        arguments, sales::SalesLog::folderIn(inventoryFolder()), QDate::currentDate(), open);
    std::fputs(outcome.output.toLocal8Bit().constData(), stdout);
    std::fputs(outcome.error.toLocal8Bit().constData(), stderr);
    std::fflush(nullptr);
    return outcome.status;
}

} // namespace tillwick
