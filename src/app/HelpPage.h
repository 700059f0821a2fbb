// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace tillwick {

class Interaction;

// The help page "register.html", shipped beside the program (build tree) or in its shared
// data folder (installed tree), opened in the system's web browser. In another language than
// English its translation "register.<language>.html" beside it is opened, when it is there.
class HelpPage {
public:
    using Opener = std::function<bool(const QUrl&)>;

    // `folders` are searched in order; `open` starts the browser and says whether it could;
    // `language` is the one the register speaks ("de"), empty or "en" for English.
    HelpPage(QStringList folders, Opener open, QString language = {});

    // Where the page is looked for: the program's own folder (build tree), then
    // ../share/tillwick beside it (installed tree). Without an argument, this program's folder.
    static QStringList defaultFolders(const QString& programFolder = {});

    QString path() const; // "" when no folder holds the page
    void open(Interaction& interaction) const;
    // What starts the browser: other pages open through it too.
    const Opener& opener() const { return open_; }
    // What the seller is told when no browser could be started on `page` (a path): the help
    // page's own words for this page, and the words the day window uses for any other.
    static QString notOpened(const QString& page);

private:
    QStringList folders_;
    Opener open_;
    QString language_;
};

} // namespace tillwick
