// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BrowseWindow.h"

#include "BrowseLayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QListView>
#include <QPointer>
#include <QStringListModel>
#include <algorithm>
#include <dirent.h>
#include <utility>
#include <vector>

namespace tillwick {

namespace {

// The files of `folder` as QDir::entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name |
// QDir::IgnoreCase) names them: files and links to files, not hidden ones (among them the
// temporary file of a save in progress), in the order of their lower-case names. Read in one
// pass over the folder: entryList makes a QFileInfo for every file and sorts those, which
// takes longer than a frame for 10,000 files.
QStringList fileNamesIn(const QString& folder) {
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return {};
    std::vector<std::pair<QString, QString>> found; // lower-case name, name
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const QString name = QFile::decodeName(entry->d_name);
        const bool file = entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN
                              ? QFileInfo(QDir(folder).filePath(name)).isFile()
                              : entry->d_type == DT_REG;
        if (file)
            found.emplace_back(name.toLower(), name);
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end());
    QStringList names;
    names.reserve(qsizetype(found.size()));
    for (auto& [key, name] : found)
        names.append(std::move(name));
    return names;
}

} // namespace

BrowseWindow::BrowseWindow(const QString& folder, Interaction& interaction, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , folder_(folder) {
    setObjectName(QStringLiteral("frmLoad"));
    setWindowTitle(tr("Browse"));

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
    const QStringList names = fileNamesIn(folder_);
    if (names != names_->stringList())
        names_->setStringList(names);
}

} // namespace tillwick
