// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tillwick::about {

class FileCheck;
class ProgramLauncher;
class Registry;

// The system services the system-information launcher works through.
struct SysInfoTools {
    Registry& registry;
    FileCheck& files;
    ProgramLauncher& launcher;

    // This machine's own: an empty registry (there is no registry backend here; one can be put
    // behind the Registry interface), the local disk and detached program starts. They live as
    // long as the program.
    static SysInfoTools system();
};

} // namespace tillwick::about
