// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>

class QWidget;

namespace tillwick::ui {

// A page's controls in the order the Tab key visits them, in two runs: the main window's Exit
// and About buttons come between them, its Help button after them. A hidden control is passed
// over, so a run may hold controls that show only at times.
struct FocusOrder {
    QList<QWidget*> head;
    QList<QWidget*> tail;
};

} // namespace tillwick::ui
