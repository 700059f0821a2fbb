// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace tillwick::ui {

// Speaks short texts to a screen reader's user without showing anything and without moving
// the screen reader's place: to assistive technology a window gets a status area (a status bar
// with no widget behind it) holding one notification, which shows again with each text. Screen
// readers speak a notification when it shows, wherever the focus is; in a status bar Orca says
// the text alone, without the word "notification". This needs no event that only some Qt
// versions send or that only the focused control may send.
class Announcer : public QObject {
    Q_OBJECT

public:
    // The announcer of `window`, made the first time it is asked for.
    static Announcer* of(QWidget* window);

    void announce(const QString& text);
    QString lastText() const { return text_; }
    QWidget* window() const;
    // The notification that carries the texts.
    QObject* notice() const { return notice_; }

private:
    explicit Announcer(QWidget* window);

    QObject* notice_;
    QString text_;
};

} // namespace tillwick::ui
