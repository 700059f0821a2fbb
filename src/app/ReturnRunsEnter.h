// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <functional>

class QAbstractButton;
class QWidget;

namespace tillwick {

// Makes `enter` the default command of a window: Return or keypad Enter pressed in any of its
// controls that is not a button runs `enter`. A focused button keeps Return for itself: it
// presses that button.
class ReturnRunsEnter : public QObject {
    Q_OBJECT

public:
    ReturnRunsEnter(QWidget* window, std::function<void()> enter);

    // Also watches the controls under `root`, for controls built after the window.
    void watch(QWidget* root);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> enter_;
};

} // namespace tillwick
