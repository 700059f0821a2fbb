// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Registry.h"

namespace tillwick::about {

// The registry of a system that has none: no key can be opened.
class EmptyRegistry : public Registry {
public:
    std::optional<RegistryKey> openKey(RegistryRoot root, const QString& subKey,
                                       std::uint32_t accessMask) override;
    std::optional<RegistryValue> queryValue(RegistryKey key, const QString& valueName,
                                            qsizetype capacity) override;
    void closeKey(RegistryKey key) override;
};

} // namespace tillwick::about
