// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>
#include <QObject>
#include <QString>

class QWidget;

namespace tillwick::ui {

// Speaks short texts to a screen reader's user without showing anything and without moving
// the screen reader's place. To assistive technology a window gets a status area (a status bar
// with no widget behind it, listed among the window's children) holding one notification whose
// name is the last text. Where Qt has announcement events (6.8 and later) each text goes out
// as one; before that the notification shows again with each text: screen readers speak a
// notification when it shows, wherever the focus is, and in a status bar Orca says the text
// alone. Neither needs an event that only the focused control may send.
class Announcer : public QObject {
    Q_OBJECT

public:
    // The announcer of `window`, made the first time it is asked for.
    static Announcer* of(QWidget* window);
    // The announcer of `window` if it has one, else null.
    static Announcer* find(const QWidget* window);

    void announce(const QString& text);
    QString lastText() const { return text_; }
    QWidget* window() const;
    // The notification that carries the texts.
    QObject* notice() const { return notice_; }

    // For QAccessible::installFactory: the interfaces of the status area and its notification.
    static QAccessibleInterface* createAccessible(const QString& className, QObject* object);

private:
    explicit Announcer(QWidget* window);

    QObject* notice_;
    QString text_;
};

// The interface of a window that may hold an announcer: the window's own children, then the
// status area once the window has one.
class AnnouncingWindowAccessible : public QAccessibleWidget {
public:
    explicit AnnouncingWindowAccessible(QWidget* window,
                                        QAccessible::Role role = QAccessible::Window);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
};

} // namespace tillwick::ui
