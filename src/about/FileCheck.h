// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tillwick::about {

// Tells whether a file exists.
class FileCheck {
public:
    virtual ~FileCheck() = default;

    // True when `path` names an existing file (not a folder).
    virtual bool fileExists(const QString& path) const = 0;
};

} // namespace tillwick::about
