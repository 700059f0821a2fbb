#include "BrowseWindow.h"

#include "BrowseLayout.h"

#include <QDir>
#include <QFileSystemWatcher>
#include <QListView>
#include <QPointer>
#include <QStringListModel>

namespace tillwick {

BrowseWindow::BrowseWindow(const QString& folder, Interaction& interaction, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , folder_(folder) {
    setObjectName(QStringLiteral("frmLoad"));
    setWindowTitle(QStringLiteral("Browse"));

    const ui::Controls controls = ui::buildLayout(this, layout::BrowseWindowLayout, interaction);
    names_ = new QStringListModel(this);
    controls.get<QListView>("File1")->setModel(names_);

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
