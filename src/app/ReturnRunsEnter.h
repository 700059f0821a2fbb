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
    // Controls where Return is taken and does nothing while `exempt` says so (a scanner's Return
    // after a code typed into an edit box is no command to ring anything up).
    void setExempt(std::function<bool(QObject*)> exempt) { exempt_ = std::move(exempt); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> enter_;
    std::function<bool(QObject*)> exempt_;
};

} // namespace tillwick
