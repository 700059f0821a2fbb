// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DialogInteraction.h"
#include "HelpPage.h"
#include "LastWindowQuits.h"
#include "RegisterWindow.h"
#include "ReportCommand.h"
#include "ui/Branding.h"
#include "version/Version.h"

#include <QApplication>
#include <QDesktopServices>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>
#include <string_view>
#include <unistd.h>

int main(int argc, char* argv[]) {
    // tillwick --report: the page of a day's sales, without the register's window.
    if (argc >= 2 && std::string_view(argv[1]) == "--report") {
        const int status = tillwick::runReportCommand(argc, argv);
        _exit(status);
    }
    QApplication app(argc, argv);
    tillwick::installAccessibility();
    QApplication::setApplicationName(QStringLiteral("Tillwick"));
    QApplication::setApplicationVersion(QStringLiteral(TILLWICK_VERSION));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    QApplication::setWindowIcon(tillwick::ui::programIcon());
    tillwick::LastWindowQuits lastWindowQuits;
    tillwick::DialogInteraction interaction;
    const tillwick::HelpPage help(tillwick::HelpPage::defaultFolders(), &QDesktopServices::openUrl);
    tillwick::RegisterWindow window(interaction, help);
    interaction.setParentWindow(&window);
    QObject::connect(&window, &tillwick::RegisterWindow::exitRequested, &app, &QApplication::quit);
    window.show();
#ifdef TILLWICK_STARTUP_PROBE
    // Built only for the start-up benchmark: paint the shown window once, then quit.
    QTimer::singleShot(0, &window, [&window] {
        window.repaint();
        QApplication::quit();
    });
#endif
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
    // C's streams are flushed here.
    std::fflush(nullptr);
    _exit(status);
}
