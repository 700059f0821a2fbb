// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppInfo.h"

#include "version/Version.h"

namespace tillwick::about {

QString applicationTitle() {
    return QStringLiteral("Tillwick");
}

QString versionText() {
    return QStringLiteral("Version " TILLWICK_VERSION);
}

QString aboutCaption() {
    return QStringLiteral("About ") + applicationTitle();
}

} // namespace tillwick::about
