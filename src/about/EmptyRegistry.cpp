// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EmptyRegistry.h"

namespace tillwick::about {

// Every open fails, so GetKeyValue returns false with its text cleared, and StartSysInfo falls
// back to the desktop programs on the search path.
std::optional<RegistryKey> EmptyRegistry::openKey(RegistryRoot, const QString&, std::uint32_t) {
    return std::nullopt;
}

std::optional<RegistryValue> EmptyRegistry::queryValue(RegistryKey, const QString&, qsizetype) {
    return std::nullopt;
}

void EmptyRegistry::closeKey(RegistryKey) {}

} // namespace tillwick::about
