// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Registry.h"
#include "SysInfoTools.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace tillwick {
class Interaction;
}

namespace tillwick::about {

// The access rights the register opens registry keys with.
inline constexpr std::uint32_t RegistryAccessMask = 0x2003F;

// The size of the buffer a registry value is read into, in characters.
inline constexpr qsizetype RegistryValueBuffer = 1024;

// Where the system-information tool is registered.
inline constexpr char SysInfoPathKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr char SysInfoPathValue[] = "PATH";
inline constexpr char SysInfoFolderKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr char SysInfoFolderValue[] = "MSINFO";
inline constexpr char SysInfoProgramFile[] = "\\MSINFO32.EXE";

// What the person is told when no system-information tool can be started.
inline constexpr char SysInfoUnavailable[] = QT_TRANSLATE_NOOP(
    "tillwick::about::AboutWindow", "System Information Is Unavailable At This Time");

// The desktop's own system-information programs, looked for on the search path in this order
// when the registry names no tool.
QStringList desktopSysInfoPrograms();

// Reads the value `valueName` of the key `keyName` under `root`. On success `text` holds the
// value: a string value as its text, a 32-bit number as "&h" and its hexadecimal digits; a value
// of any other type leaves `text` as it was. On failure `text` is empty.
bool GetKeyValue(Registry& registry, RegistryRoot root, const QString& keyName,
                 const QString& valueName, QString& text);

// Starts the system-information tool: the command line the registry gives for it, else the
// program file in the folder it gives, else the first desktop program from the list that is on
// the search path. If none can be found or started, tells the person so. True when a tool started.
bool StartSysInfo(const SysInfoTools& tools, Interaction& interaction);

} // namespace tillwick::about
