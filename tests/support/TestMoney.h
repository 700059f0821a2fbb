// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "money/Money.h"

#include <QString>

namespace tillwick::test {

// An amount written in a test as text: "2.49", "-0.5".
inline Money money(const char* text) {
    return *Money::fromText(QString::fromLatin1(text));
}

} // namespace tillwick::test
