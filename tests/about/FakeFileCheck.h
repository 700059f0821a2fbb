// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "about/FileCheck.h"

#include <QSet>
#include <QStringList>

namespace tillwick::test {

// Files that exist only by being listed; every question is recorded.
class FakeFileCheck : public about::FileCheck {
public:
    bool fileExists(const QString& path) const override {
        asked.append(path);
        return files.contains(path);
    }

    QSet<QString> files;
    mutable QStringList asked;
};

} // namespace tillwick::test
