// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DiskFileCheck.h"

#include <QFileInfo>

namespace tillwick::about {

bool DiskFileCheck::fileExists(const QString& path) const {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace tillwick::about
