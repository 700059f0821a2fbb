// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportCommand.h"

#include "Translations.h"
#include "inventory/InventoryFile.h"
#include "sales/DayReport.h"
#include "sales/SalesLog.h"
#include "sales/SpanReport.h"
#include "settings/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <cstdio>

namespace tillwick {

namespace {

// What the command says of a page written for `days` ("2026-03-14", "2026-03-01..2026-03-31"),
// and the browser opened on it.
ReportCommand::Outcome pageOutcome(const sales::WrittenReport& written, const QString& days,
                                   const std::function<bool(const QUrl&)>& open) {
    // Status stays 0 here unless the page could not be written; output is filled only when no
    // browser could be opened, so a page that opens leaves both streams empty.
    ReportCommand::Outcome outcome;
    const QString page = QDir::toNativeSeparators(written.path);
    // A failed write gives status 1 and an error naming the native path; no browser is tried.
    if (!written.error.isEmpty()) {
        outcome.status = 1;
        outcome.error = QStringLiteral("The page of the sales could not be written to %1: %2.\n")
                            .arg(page, written.error);
        return outcome;
    }
    // With no `open`, or one that returns false, the command says where the page is instead.
    if (!open || !open(QUrl::fromLocalFile(written.path)))
        outcome.output = QStringLiteral("The sales of %1 are on the page %2\n").arg(days, page);
    return outcome;
}

} // namespace

ReportCommand::Outcome ReportCommand::run(const QStringList& arguments, const QString& folder,
                                          const std::function<bool(const QUrl&)>& open) {
    Outcome outcome;
    // The length check keeps only the full ten-character form, so the parse alone does not decide
    // what counts as a date.
    auto readDate = [](QStringView text) {
        const QDate date = QDate::fromString(text.toString(), QStringLiteral("yyyy-MM-dd"));
        return text.size() == 10 ? date : QDate();
    };
    // arguments[0] is the program, [1] "--report", [2] the date or span; with no third argument
    // `argument` is empty and `dots` is -1.
    const QString argument = arguments.size() == 3 ? arguments[2] : QString();
    const qsizetype dots = argument.indexOf(QLatin1String(".."));
    // Span form: "2026-03-01..2026-03-31" gives dots = 10, from = the first 10 characters, to =
    // everything after position 12.
    if (arguments.size() == 3 && dots >= 0) {
        const QDate from = readDate(QStringView(argument).first(dots));
        const QDate to = readDate(QStringView(argument).sliced(dots + 2));
        // FROM equal to TO is accepted as a one-day span; an unreadable end or a reversed span is
        // a usage error, status 2.
        if (!from.isValid() || !to.isValid() || from > to) {
            outcome.status = 2;
            outcome.error = QStringLiteral("Usage: tillwick --report FROM..TO, two dates "
                                           "YYYY-MM-DD with FROM not after TO\n");
            return outcome;
        }
        return pageOutcome(
            sales::writeSpanReport(sales::DayFiles(folder), from, to),
            QStringLiteral("%1..%2").arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate)),
            open);
    }
    const sales::DayFiles days(folder);
    // A writer reporting noDay means the record lacks that day: status 1 and an error, rather than
    // a page message.
    auto dayOutcome = [&](const sales::WrittenReport& written, const QString& name) {
        if (!written.noDay)
            return pageOutcome(written, name, open);
        Outcome none;
        none.status = 1;
        none.error =
            QStringLiteral("The sales record holds no day %1: no page was written.\n").arg(name);
        return none;
    };
    // Only "--report" given: the newest day in the record, or status 1 when the record holds no
    // day at all.
    if (arguments.size() == 2) {
        // The day the books show: the open day, midnight or not; else the day closed last.
        const auto current = days.newest();
        if (!current) {
            outcome.status = 1;
            outcome.error = QStringLiteral("The sales record holds no day yet: no page was "
                                           "written.\n");
            return outcome;
        }
        return dayOutcome(sales::writeDayPage(days, *current), current->text());
    }
    // DayName::read sets explicitPart when the date carries a -N suffix; a fourth argument or an
    // unreadable name is a usage error.
    bool explicitPart = false;
    const auto name =
        arguments.size() == 3 ? sales::DayName::read(argument, &explicitPart) : std::nullopt;
    if (arguments.size() > 3 || !name) {
        outcome.status = 2;
        outcome.error = QStringLiteral("Usage: tillwick --report [YYYY-MM-DD[-N]]\n"
                                       "Writes the page of a day's sales (the day the books "
                                       "show, by default; the date's Nth day with -N) and opens "
                                       "it in the web browser.\n");
        return outcome;
    }
    // With -N the page is of that one day; a bare date goes through writeDatePage for the date as
    // a whole.
    if (explicitPart)
        return dayOutcome(sales::writeDayPage(days, *name), name->text());
    return dayOutcome(sales::writeDatePage(days, name->date), name->text());
}

int runReportCommand(int argc, char* argv[], const QStringList& arguments) {
    // A QCoreApplication only: the report needs no GUI and no display.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tillwick"));
    // The pages in the seller's language, as the register writes them.
    const SettingsFile::Loaded settings = SettingsFile(inventoryFolder()).load();
    installTranslations(app, settings.settings.language.value_or(QString()));
    // The page opens in the desktop's web browser through xdg-open rather than
    // QDesktopServices, which needs a QGuiApplication: no window, and nothing to fail without a
    // display.
    auto open = [](const QUrl& page) {
        // Without DISPLAY or WAYLAND_DISPLAY there is no desktop, so open reports false and the
        // path is printed.
        if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
            return false;
        return QProcess::startDetached(QStringLiteral("xdg-open"), {page.toLocalFile()});
    };
    const ReportCommand::Outcome outcome =
        ReportCommand::run(arguments, sales::SalesLog::folderIn(inventoryFolder()), open);
    // Both streams are written, empty or not, and all are flushed before the status becomes the
    // exit code.
    std::fputs(outcome.output.toLocal8Bit().constData(), stdout);
    std::fputs(outcome.error.toLocal8Bit().constData(), stderr);
    std::fflush(nullptr);
    return outcome.status;
}

} // namespace tillwick
