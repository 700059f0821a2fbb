// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BrowserOpener.h"
#include "CommandLine.h"
#include "DialogInteraction.h"
#include "HelpPage.h"
#include "LastWindowQuits.h"
#include "RegisterWindow.h"
#include "ReportCommand.h"
#include "SignalBridge.h"
#include "SingleInstance.h"
#include "Translations.h"
#include "inventory/InventoryFile.h"
#include "settings/Settings.h"
#include "ui/Branding.h"
#include "ui/KeyFilterGuard.h"
#include "version/Version.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

// Prints what the command line asked for (help, the version, a mistake) and ends.
[[noreturn]] void answerAndEnd(const tillwick::CommandLine::Outcome& outcome) {
    std::fputs(outcome.output.toLocal8Bit().constData(), stdout);
    std::fputs(outcome.error.toLocal8Bit().constData(), stderr);
    std::fflush(nullptr);
    _exit(outcome.status);
}

} // namespace

int main(int argc, char* argv[]) {
    // The command line first: help, the version, a mistake and the report need no window.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const tillwick::CommandLine::Outcome command = tillwick::CommandLine::read(arguments);
    if (command.action == tillwick::CommandLine::Action::Report)
        _exit(tillwick::runReportCommand(argc, argv, command.reportArguments));
    if (command.action != tillwick::CommandLine::Action::Register)
        answerAndEnd(command);
    // Without a display Qt would abort with its own message; say it in one line instead.
    if (const QString missing =
            tillwick::CommandLine::missingDisplay(QProcessEnvironment::systemEnvironment());
        !missing.isEmpty()) {
        std::fputs(missing.toLocal8Bit().constData(), stderr);
        _exit(tillwick::CommandLine::NoDisplayStatus);
    }

    QApplication app(argc, argv);
    // The seller's language, or the system's: every text from here on is in it.
    // (The language the seller chose in the settings takes over once they are read, below.)
    QString language = tillwick::installTranslations(app, {});
    tillwick::installAccessibility();
    QApplication::setApplicationName(QStringLiteral("Tillwick"));
    QApplication::setApplicationVersion(QStringLiteral(TILLWICK_VERSION));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    tillwick::DialogInteraction interaction;

    // SIGTERM, SIGINT and SIGHUP end the register as Exit does (connected below); taken before
    // the data folder is claimed, so that a register that holds it also takes them.
    tillwick::SignalBridge signalBridge({SIGTERM, SIGINT, SIGHUP});
    // One register per data folder: a later start brings the running one to the front and ends.
    tillwick::SingleInstance instance(tillwick::inventoryFolder());
    const tillwick::SingleInstance::Claim claim = instance.claim(
        command.dayWindow ? tillwick::SingleInstance::ShowDay : tillwick::SingleInstance::Activate);
    switch (claim) {
    case tillwick::SingleInstance::Claim::HandedOver:
        std::fflush(nullptr);
        _exit(0);
    case tillwick::SingleInstance::Claim::Busy:
        QApplication::setWindowIcon(tillwick::ui::programIcon());
        QObject::connect(&signalBridge, &tillwick::SignalBridge::received, &app,
                         [] { QCoreApplication::exit(1); });
        interaction.message(instance.problem(), tillwick::MessageIcon::Exclamation);
        std::fflush(nullptr);
        _exit(1);
    case tillwick::SingleInstance::Claim::Unguarded:
        QApplication::setWindowIcon(tillwick::ui::programIcon());
        interaction.message(instance.problem() +
                                QCoreApplication::translate(
                                    "main", " Tillwick opens anyway, but nothing keeps a second "
                                            "register off this folder, so this one leaves the "
                                            "sales record as it finds it: it closes no sale "
                                            "left open and moves none of its files."),
                            tillwick::MessageIcon::Exclamation);
        break;
    case tillwick::SingleInstance::Claim::First:
        break;
    }

    QApplication::setWindowIcon(tillwick::ui::programIcon());
    // The seller's settings, before any window: the boxes take the decimal separator of the
    // seller's money as they are built.
    auto settingsFile = std::make_unique<tillwick::SettingsFile>(tillwick::inventoryFolder());
    const tillwick::SettingsFile::Loaded settings = settingsFile->load();
    if (settings.settings.language)
        language = tillwick::installTranslations(app, *settings.settings.language);
    tillwick::ui::setTypedDecimalSeparator(
        tillwick::sellerMoney(settings.settings, QLocale()).format.decimalSeparator());
    tillwick::LastWindowQuits lastWindowQuits;
    // Help and the day window's pages: a browser that cannot be started is told, later.
    tillwick::BrowserOpener browser(interaction, &tillwick::HelpPage::notOpened);
    const tillwick::HelpPage help(tillwick::HelpPage::defaultFolders(), browser.opener(), language);
    tillwick::RegisterWindow window(interaction, help);
    interaction.setParentWindow(&window);
    window.useSettings(std::move(settingsFile), settings.settings);
    // The day window's prompts and messages sit over it, and it speaks for itself.
    tillwick::DialogInteraction dayInteraction;
    window.setDayWindowInteraction(dayInteraction);
    QObject::connect(&window, &tillwick::RegisterWindow::dayWindowBuilt, &window,
                     [&dayInteraction](QWidget* day) { dayInteraction.setParentWindow(day); });
    // Only the register that holds the folder closes a sale left open and moves the record's
    // files: without the lock, another register may still be ringing that sale up.
    if (claim == tillwick::SingleInstance::Claim::First)
        window.takeOverRecord();
    QObject::connect(&window, &tillwick::RegisterWindow::exitRequested, &app, &QApplication::quit);
    QObject::connect(&signalBridge, &tillwick::SignalBridge::received, &window,
                     &tillwick::RegisterWindow::requestExit);
    QObject::connect(&instance, &tillwick::SingleInstance::requested, &window,
                     &tillwick::RegisterWindow::handleRequest);
    window.show();
    if (command.dayWindow)
        window.showDayWindow();
#ifdef TILLWICK_STARTUP_PROBE
    // Built only for the start-up benchmark (bench/startup/run): the shown window is painted and
    // the time of that first frame written out; the register quits two turns of the event loop
    // later, so that every start-up step deferred behind the first frame has run and the peak
    // memory is that of the register fully up.
    QTimer::singleShot(0, &window, [&window] {
        window.repaint();
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        std::printf("first frame %lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        QTimer::singleShot(0, &window, [] { QTimer::singleShot(0, &QApplication::quit); });
    });
#endif
    // Once the window is up: what the settings have to say, the inventory the stock is kept in,
    // then a day left open from an earlier date is brought to the seller.
    QTimer::singleShot(0, &window, [&window, &interaction, problem = settings.problem] {
        if (!problem.isEmpty())
            interaction.message(problem, tillwick::MessageIcon::Exclamation);
        if (!window.settingsNotice().isEmpty())
            interaction.message(window.settingsNotice(), tillwick::MessageIcon::None);
        window.openKeptInventory();
        window.askAboutOpenDay();
    });
    const int status = app.exec();
    // The program ends here without running a destructor: the system reclaims every widget,
    // font and plug-in at once instead of the program taking them down one by one, which keeps
    // start-up within its target (bench/startup/run: about 1.25x a bare Qt program this way,
    // about 1.35x returning from main). The price: nothing that must reach the disk or another
    // program may be left to shutdown. No destructor may write or remove a file (an inventory
    // saved on quit, QSettings kept in an object, a QTemporaryFile, a log flushed on close), and
    // none may wait for a child process. Such work is done by the command itself, as Save is
    // (the file is written, flushed and closed before it returns), or, if it ever has to run at
    // exit, in a handler of QCoreApplication::aboutToQuit, which runs before exec() returns.
    // So the data folder is given up here, by hand: its lock file goes and its socket closes.
    instance.release();
    // C's streams are flushed here.
    std::fflush(nullptr);
    _exit(status);
}
