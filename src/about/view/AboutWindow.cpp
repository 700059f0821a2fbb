// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AboutWindow.h"

#include "AboutLayout.h"
#include "about/AppInfo.h"
#include "about/SysInfo.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

namespace tillwick::about {

namespace {

QPointer<AboutWindow>& openWindow() {
    static QPointer<AboutWindow> window;
    return window;
}

} // namespace

AboutWindow::AboutWindow(Interaction& interaction, SysInfoTools tools, QWidget* parent)
    : QDialog(parent)
    , interaction_(interaction)
    , tools_(tools) {
    setObjectName(QStringLiteral("frmAbout"));
    // A fixed dialog border: a caption and a close box, no minimize or maximize button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(false);
    setFont(ui::toQFont(ui::Font{}));

    const ui::Controls c = ui::buildLayout(this, layout::AboutWindowLayout, interaction);
    setWindowTitle(aboutCaption());
    c.get<QLabel>("lblTitle")->setText(applicationTitle());
    c.get<QLabel>("lblVersion")->setText(versionText());

    // The program's icon at its 32 x 32 size, in the middle of the picture's frame.
    auto* icon = c.get<QLabel>("picIcon");
    if (const QIcon programIcon = QGuiApplication::windowIcon(); !programIcon.isNull())
        icon->setPixmap(programIcon.pixmap(QSize(32, 32)));
    icon->setAlignment(Qt::AlignCenter);

    // OK is the default and the cancel button: Return and Escape close the window. A focused
    // System Info button keeps Return for itself.
    QPushButton* ok = c.command("cmdOK", this, &QDialog::accept);
    QPushButton* sysInfo = c.command("cmdSysInfo", this, &AboutWindow::startSysInfo);
    ok->setDefault(true);
    ok->setAutoDefault(true);
    sysInfo->setAutoDefault(true);
    setTabOrder(ok, sysInfo);
    ok->setFocus();

    setAttribute(Qt::WA_DeleteOnClose);
    placeOnScreen();
}

AboutWindow* AboutWindow::showSingle(QWidget* parent, Interaction& interaction,
                                     SysInfoTools tools) {
    QPointer<AboutWindow>& window = openWindow();
    if (!window) {
        window = new AboutWindow(interaction, tools, parent);
        window->show();
        return window;
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

AboutWindow* AboutWindow::current() {
    return openWindow();
}

void AboutWindow::startSysInfo() {
    StartSysInfo(tools_, interaction_);
}

// The inner top-left corner sits at a fixed place from the screen's top-left, on the screen of
// the main window; setGeometry places the inner area, not the frame.
void AboutWindow::placeOnScreen() {
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    setGeometry(ui::toPixels(layout::AboutWindowOnScreen).translated(origin));
}

} // namespace tillwick::about
