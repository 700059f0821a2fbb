// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QFileSystemWatcher;
class QStringListModel;

namespace tillwick {

class Interaction;

// "Browse" (frmLoad): a small window listing the names of the files in the inventory folder,
// sorted, to remind the user of them while loading. It keeps up as files appear and go. It has
// no commands: picking a name does nothing, and the close box closes it.
class BrowseWindow : public QWidget {
    Q_OBJECT

public:
    BrowseWindow(const QString& folder, Interaction& interaction, QWidget* parent = nullptr);

    // Shows the one Browse window, creating it if none is open, else bringing it to the front.
    static BrowseWindow* showFor(const QString& folder, Interaction& interaction,
                                 QWidget* parent = nullptr);

    QStringList fileNames() const;

private:
    void refresh();

    QString folder_;
    QStringListModel* names_ = nullptr;
    QFileSystemWatcher* watcher_ = nullptr;
};

} // namespace tillwick
