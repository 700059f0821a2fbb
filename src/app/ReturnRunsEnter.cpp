// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReturnRunsEnter.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

namespace tillwick {

ReturnRunsEnter::ReturnRunsEnter(QWidget* window, std::function<void()> enter)
    : QObject(window)
    , enter_(std::move(enter)) {
    watch(window);
}

void ReturnRunsEnter::watch(QWidget* root) {
    for (QWidget* control : root->findChildren<QWidget*>())
        control->installEventFilter(this);
}

bool ReturnRunsEnter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // A focused button is pressed by Return, as Space presses it; anywhere else Return
            // runs the window's default command.
            if (auto* button = qobject_cast<QAbstractButton*>(watched))
                button->click();
            else if (!exempt_ || !exempt_(watched))
                enter_();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tillwick
