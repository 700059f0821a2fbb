// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HelpPage.h"

#include "port/Interaction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace tillwick {

namespace {
const QString PageName = QStringLiteral("register.html");
}

HelpPage::HelpPage(QStringList folders, Opener open, QString language)
    : folders_(std::move(folders))
    , open_(std::move(open))
    , language_(std::move(language)) {}

// An empty argument stands for the running program's folder. The second folder is
// "../share/tillwick" resolved against the first.
QStringList HelpPage::defaultFolders(const QString& programFolder) {
    const QString folder =
        programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder;
    return {folder, QDir(folder).absoluteFilePath(QStringLiteral("../share/tillwick"))};
}

// Names form the outer loop, so a translation in any folder wins over the English page in an
// earlier folder. With language "de", register.de.html is looked for in every folder before
// register.html is looked for in any. A language of "en" or empty looks only for register.html.
QString HelpPage::path() const {
    QStringList names = {PageName};
    if (!language_.isEmpty() && language_ != QLatin1StringView("en"))
        names.prepend(QStringLiteral("register.%1.html").arg(language_));
    for (const QString& name : names) {
        for (const QString& folder : folders_) {
            const QFileInfo page(QDir(folder), name);
            // Only a readable regular file counts. The path returned has links and "." or ".."
            // resolved.
            if (page.isFile() && page.isReadable())
                return page.canonicalFilePath();
        }
    }
    return {};
}

void HelpPage::open(Interaction& interaction) const {
    const QString page = path();
    // The message names the English page, even when a translation was also looked for.
    if (page.isEmpty()) {
        interaction.message(
            QCoreApplication::translate("tillwick::HelpPage",
                                        "The help page %1 could not be found next to the program.")
                .arg(PageName),
            MessageIcon::Exclamation);
        return;
    }
    // The opener's false result (no browser could be started) turns into notOpened's wording.
    if (!open_(QUrl::fromLocalFile(page)))
        interaction.message(notOpened(page), MessageIcon::Exclamation);
}

// The wording is chosen by file name. "register.html", or "register.xx.html" with two lower-case
// letters, gets the help page's sentence; any other file gets the "is written to" sentence. The
// path is shown with the platform's separators.
QString HelpPage::notOpened(const QString& page) {
    const QString path = QDir::toNativeSeparators(page);
    static const QRegularExpression HelpPageName(QStringLiteral("^register(\\.[a-z]{2})?\\.html$"));
    if (HelpPageName.match(QFileInfo(page).fileName()).hasMatch())
        return QCoreApplication::translate(
                   "tillwick::HelpPage",
                   "The help page %1 could not be opened: no web browser could be "
                   "started. You can open the page yourself in any browser.")
            .arg(path);
    return QCoreApplication::translate(
               "tillwick::HelpPage",
               "The page is written to %1, but no web browser could be started. You "
               "can open the page yourself in any browser.")
        .arg(path);
}

} // namespace tillwick
