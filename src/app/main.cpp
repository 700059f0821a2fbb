#include "DialogInteraction.h"
#include "HelpPage.h"
#include "LastWindowQuits.h"
#include "RegisterWindow.h"
#include "ui/Branding.h"
#include "version/Version.h"

#include <QApplication>
#include <QDesktopServices>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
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
    // Nothing is left to write when the event loop ends: an inventory reaches the disk only
    // through Save, which has finished (and flushed) before it returns. So the program ends at
    // once instead of taking down every widget, font and plug-in one by one; the system
    // reclaims them together.
    std::fflush(nullptr);
    _exit(status);
}
