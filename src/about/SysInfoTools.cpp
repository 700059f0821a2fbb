// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SysInfoTools.h"

#include "DetachedLauncher.h"
#include "DiskFileCheck.h"
#include "EmptyRegistry.h"

namespace tillwick::about {

// The statics are built on the first call; each later call binds the same three objects, which
// live until the program exits.
SysInfoTools SysInfoTools::system() {
    static EmptyRegistry registry;
    static DiskFileCheck files;
    static DetachedLauncher launcher;
    return SysInfoTools{registry, files, launcher};
}

} // namespace tillwick::about
