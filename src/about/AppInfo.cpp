#include "AppInfo.h"

namespace tillwick::about {

QString applicationTitle() {
    return QStringLiteral("Tillwick");
}

QString versionText() {
    return QStringLiteral("Version %1.%2.%3")
        .arg(TILLWICK_VERSION_MAJOR)
        .arg(TILLWICK_VERSION_MINOR)
        .arg(TILLWICK_VERSION_PATCH);
}

QString aboutCaption() {
    return QStringLiteral("About ") + applicationTitle();
}

} // namespace tillwick::about
