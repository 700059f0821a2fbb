// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace tillwick::about {

// The predefined keys a registry path starts from.
enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine, Users };

// An open key, as handed out by Registry::openKey.
using RegistryKey = std::uintptr_t;

// Value types as the registry numbers them.
inline constexpr std::uint32_t RegistryString = 1; // text, usually ending in a NUL
inline constexpr std::uint32_t RegistryDword = 4;  // a 32-bit number, lowest byte first

// A value as it was read: its type and its bytes, exactly as many as the registry returned.
struct RegistryValue {
    std::uint32_t type = 0;
    QByteArray data;
};

// The system registry: a tree of keys holding named, typed values.
class Registry {
public:
    virtual ~Registry() = default;

    // Opens `subKey` under `root` with the access rights in `accessMask`; nothing if it fails.
    virtual std::optional<RegistryKey> openKey(RegistryRoot root, const QString& subKey,
                                               std::uint32_t accessMask) = 0;

    // Reads the value `valueName` of an open key into a buffer of `capacity` bytes. Fails (gives
    // nothing) when there is no such value or it does not fit the buffer.
    virtual std::optional<RegistryValue> queryValue(RegistryKey key, const QString& valueName,
                                                    qsizetype capacity) = 0;

    // Closes a key that openKey gave.
    virtual void closeKey(RegistryKey key) = 0;
};

} // namespace tillwick::about
