#include "BrowseWindow.h"

#include "ui/ControlTable.h"

#include <QDir>
#include <QFileSystemWatcher>
#include <QListView>
#include <QPointer>
#include <QStringListModel>

namespace tillwick {

namespace {

constexpr int InnerWidth = 2010;
constexpr int InnerHeight = 5340;

constexpr ui::Control Layout[] = {
    {.name = "File1",
     .kind = ui::Kind::List,
     .rect = {0, 0, 2055, 5355},
     .accessibleName = "Inventory files",
     .description = "The names of the saved inventory files, to type at the load prompt"},
};

} // namespace

BrowseWindow::BrowseWindow(const QString& folder, Interaction& interaction, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , folder_(folder) {
    setObjectName(QStringLiteral("frmLoad"));
    setWindowTitle(QStringLiteral("Browse"));
    setFixedSize(ui::toPixels(InnerWidth, InnerHeight));

    const ui::Controls controls = ui::buildControls(this, Layout, interaction);
    File1 = controls.get<QListView>("File1");
    names_ = new QStringListModel(this);
    File1->setModel(names_);

    QDir().mkpath(folder_);
    watcher_ = new QFileSystemWatcher(this);
    watcher_->addPath(folder_);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, &BrowseWindow::refresh);
    refresh();
}

BrowseWindow* BrowseWindow::showFor(const QString& folder, Interaction& interaction,
                                    QWidget* parent) {
    static QPointer<BrowseWindow> open;
    if (!open) {
        open = new BrowseWindow(folder, interaction, parent);
        open->setAttribute(Qt::WA_DeleteOnClose);
    }
    open->show();
    open->raise();
    open->activateWindow();
    return open;
}

QStringList BrowseWindow::fileNames() const {
    return names_->stringList();
}

void BrowseWindow::refresh() {
    // Hidden files are left out: among them the temporary file of a save in progress.
    const QStringList names =
        QDir(folder_).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    if (names != names_->stringList())
        names_->setStringList(names);
}

} // namespace tillwick
