#include "DiskFileCheck.h"

#include <QFileInfo>

namespace tillwick::about {

bool DiskFileCheck::fileExists(const QString& path) const {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace tillwick::about
