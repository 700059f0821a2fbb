// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppInfo.h"

#include "version/Version.h"

#include <QCoreApplication>

namespace tillwick::about {

// The fixed program title, which aboutCaption also uses.
QString applicationTitle() {
    return QStringLiteral("Tillwick");
}

// The "Version %1" pattern is looked up in the About window's translation context, and %1 takes
// the TILLWICK_VERSION macro's text as it stands.
QString versionText() {
    return QCoreApplication::translate("tillwick::about::AboutWindow", "Version %1")
        .arg(QStringLiteral(TILLWICK_VERSION));
}

// Only the "About %1" pattern is translated; the title goes in unchanged.
QString aboutCaption() {
    return QCoreApplication::translate("tillwick::about::AboutWindow", "About %1")
        .arg(applicationTitle());
}

} // namespace tillwick::about
