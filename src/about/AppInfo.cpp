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
