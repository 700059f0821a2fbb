// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LastWindowQuits.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace tillwick {

namespace {

bool anyWindowOpen() {
    const auto windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* w) {
        return w->isVisible() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog);
    });
}

} // namespace

LastWindowQuits::LastWindowQuits(QObject* parent)
    : QObject(parent) {
    QApplication::setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(this);
}

bool LastWindowQuits::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
        // Judge after the event has run its course: a closing window is still visible now.
        QTimer::singleShot(0, this, [] {
            if (!anyWindowOpen())
                QApplication::quit();
        });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tillwick
