// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FileCheck.h"

namespace tillwick::about {

// Looks on the local disk.
class DiskFileCheck : public FileCheck {
public:
    bool fileExists(const QString& path) const override;
};

} // namespace tillwick::about
