#include "AboutWindow.h"

#include "AboutLayout.h"
#include "about/AppInfo.h"
#include "about/SysInfo.h"
#include "ui/ControlTable.h"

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

    const ui::Controls controls = ui::buildControls(this, AboutControls, interaction);
    picIcon = controls.get<QLabel>("picIcon");
    lblTitle = controls.get<QLabel>("lblTitle");
    lblVersion = controls.get<QLabel>("lblVersion");
    lblDescription = controls.get<QLabel>("lblDescription");
    lblDisclaimer = controls.get<QLabel>("lblDisclaimer");
    cmdOK = controls.get<QPushButton>("cmdOK");
    cmdSysInfo = controls.get<QPushButton>("cmdSysInfo");
    for (std::size_t i = 0; i < AboutSeparator.size(); ++i) {
        const AboutLine& line = AboutSeparator[i];
        Line1[i] = ui::buildLine(this, "Line1", line.from, line.to, line.widthPixels, line.rgb);
    }

    setWindowTitle(aboutCaption());
    lblTitle->setText(applicationTitle());
    lblVersion->setText(versionText());

    // The program's icon at its 32 x 32 size, in the middle of the picture's frame.
    const QIcon icon = QGuiApplication::windowIcon();
    if (!icon.isNull())
        picIcon->setPixmap(icon.pixmap(QSize(32, 32)));
    picIcon->setAlignment(Qt::AlignCenter);

    // OK is the default and the cancel button: Return and Escape close the window. A focused
    // System Info button keeps Return for itself.
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    cmdSysInfo->setAutoDefault(true);
    setTabOrder(cmdOK, cmdSysInfo);
    cmdOK->setFocus();
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdSysInfo, &QPushButton::clicked, this, &AboutWindow::cmdSysInfoClick);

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

void AboutWindow::cmdSysInfoClick() {
    StartSysInfo(tools_, interaction_);
}

// The inner top-left corner sits at a fixed place from the screen's top-left, on the screen of
// the main window; setGeometry places the inner area, not the frame.
void AboutWindow::placeOnScreen() {
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    const QSize size = ui::toPixels(AboutWidth, AboutHeight);
    setFixedSize(size);
    setGeometry(QRect(origin + ui::toPixelPoint(AboutLeft, AboutTop), size));
}

} // namespace tillwick::about
