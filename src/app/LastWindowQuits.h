// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

namespace tillwick {

// Ends the program when none of its windows is left open. Qt's own rule ignores windows that
// belong to another (the About, Browse and Change windows belong to the main window), so
// closing the main window while one of them is open would end the program too early.
class LastWindowQuits : public QObject {
    Q_OBJECT

public:
    explicit LastWindowQuits(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace tillwick
