// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Accessibility.h"

#include "Announce.h"
#include "ColumnAccessible.h"
#include "TextBoxAccessible.h"

#include <QAccessible>

namespace tillwick::ui {

void installAccessibility() {
    // The function-local static is initialised only once, thread-safely under C++11 rules, so the
    // three factories are installed on the first call and later calls only read the flag.
    static const bool installed = [] {
        QAccessible::installFactory(&TextBoxAccessible::create);
        QAccessible::installFactory(&ColumnAccessible::create);
        QAccessible::installFactory(&Announcer::createAccessible);
        return true;
    }();
    (void)installed;
}

} // namespace tillwick::ui
