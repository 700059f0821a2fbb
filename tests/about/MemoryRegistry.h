// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "about/Registry.h"

#include <QHash>
#include <QSet>
#include <tuple>

namespace tillwick::test {

// A registry held in memory. It answers like the system's: a value that does not fit the
// caller's buffer fails to read. It remembers the access rights and buffer sizes asked for and
// which keys are still open.
class MemoryRegistry : public about::Registry {
public:
    void set(about::RegistryRoot root, const QString& key, const QString& name, std::uint32_t type,
             const QByteArray& data) {
        keys_[keyId(root, key)][name] = about::RegistryValue{type, data};
    }
    void setString(about::RegistryRoot root, const QString& key, const QString& name,
                   const QString& text) {
        set(root, key, name, about::RegistryString, text.toLocal8Bit() + '\0');
    }

    std::optional<about::RegistryKey> openKey(about::RegistryRoot root, const QString& subKey,
                                              std::uint32_t accessMask) override {
        accessMasks.append(accessMask);
        const QString id = keyId(root, subKey);
        if (!keys_.contains(id))
            return std::nullopt;
        const about::RegistryKey handle = nextHandle_++;
        open_.insert(handle, id);
        return handle;
    }

    std::optional<about::RegistryValue> queryValue(about::RegistryKey key, const QString& valueName,
                                                   qsizetype capacity) override {
        capacities.append(capacity);
        if (!open_.contains(key))
            return std::nullopt;
        const auto& values = keys_[open_[key]];
        const auto value = values.find(valueName);
        if (value == values.end() || value->data.size() > capacity)
            return std::nullopt;
        return *value;
    }

    void closeKey(about::RegistryKey key) override { open_.remove(key); }

    int openKeys() const { return int(open_.size()); }

    QList<std::uint32_t> accessMasks;
    QList<qsizetype> capacities;

private:
    static QString keyId(about::RegistryRoot root, const QString& key) {
        return QString::number(int(root)) + u':' + key.toLower();
    }

    QHash<QString, QHash<QString, about::RegistryValue>> keys_;
    QHash<about::RegistryKey, QString> open_;
    about::RegistryKey nextHandle_ = 1;
};

} // namespace tillwick::test
