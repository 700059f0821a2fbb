// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Announce.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QCoreApplication>
#include <QWidget>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

namespace tillwick::ui {

namespace {

// Marks a QObject as an announcer's notification; the factory also requires an Announcer parent,
// so another object with this name gets no interface from it.
const char* const NoticeName = "announcement";

// The status area: a status bar of the window, with the notification as its only child.
class AreaAccessible : public QAccessibleObject {
public:
    explicit AreaAccessible(Announcer* area)
        : QAccessibleObject(area) {}

    // object() is the Announcer given to the constructor, so the static_cast holds.
    Announcer* area() const { return static_cast<Announcer*>(object()); }
    // The window is reported as parent, matching AnnouncingWindowAccessible, which lists this area
    // as the window's last child.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(area()->window());
    }
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        // The notice sits at index 0; any other index has no child.
        return index == 0 ? QAccessible::queryAccessibleInterface(area()->notice()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == area()->notice() ? 0 : -1;
    }
    // No widget stands behind the area, so no screen point is reported as lying in it.
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // The context is the one tr() inside Announcer would use, so this name is translated with the
    // class's other strings.
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name
                   ? QCoreApplication::translate("tillwick::ui::Announcer", "Announcements")
                   : QString();
    }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override { return {}; }
};

// The notification: its name is the last text announced.
class NoticeAccessible : public QAccessibleObject {
public:
    explicit NoticeAccessible(QObject* notice)
        : QAccessibleObject(notice) {}

    // The constructor creates the notice with the Announcer as its QObject parent, so that parent
    // is the area.
    Announcer* area() const { return static_cast<Announcer*>(object()->parent()); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(area());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        // The name is read afresh on each query, so a client that reads it after announce() gets
        // the new text.
        return t == QAccessible::Name ? area()->lastText() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

} // namespace

QAccessibleInterface* Announcer::createAccessible(const QString& className, QObject* object) {
    // The notice is a plain QObject, so the second branch recognises it by its object name and its
    // Announcer parent rather than by class name.
    if (className == QLatin1StringView(Announcer::staticMetaObject.className()))
        return new AreaAccessible(static_cast<Announcer*>(object));
    if (object && object->objectName() == QLatin1StringView(NoticeName) &&
        qobject_cast<Announcer*>(object->parent()))
        return new NoticeAccessible(object);
    return nullptr;
}

// The window becomes the QObject parent, so it owns the announcer and find() sees it as a direct
// child.
Announcer::Announcer(QWidget* window)
    : QObject(window)
    , notice_(new QObject(this)) {
    setObjectName(QStringLiteral("announcements"));
    notice_->setObjectName(QLatin1StringView(NoticeName));
    // The window has one child more: clients that keep a copy of its children learn of it.
    if (QAccessible::isActive()) {
        QAccessibleEvent created(this, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&created);
    }
}

// The constructor is private, so this is the way to make an announcer, and it reuses any direct
// child found; a window made this way holds at most one.
Announcer* Announcer::of(QWidget* window) {
    if (Announcer* existing = find(window))
        return existing;
    return new Announcer(window);
}

Announcer* Announcer::find(const QWidget* window) {
    // Direct children only: an announcer belonging to a child widget is not taken for this
    // window's.
    return window ? window->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QWidget* Announcer::window() const {
    return static_cast<QWidget*>(parent());
}

// Empty text is dropped, and the previous lastText() stays as it was.
void Announcer::announce(const QString& text) {
    if (text.isEmpty())
        return;
    // The text is kept even when no client is active, so a client that starts later reads it as
    // the notification's name.
    text_ = text;
    if (!QAccessible::isActive())
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(this, text);
    QAccessible::updateAccessibility(&announcement);
#else
    // The new name first, so that a client's cached name is the new one when the showing of the
    // notification makes it read the name.
    QAccessibleEvent named(notice_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent show(notice_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&show);
#endif
}

AnnouncingWindowAccessible::AnnouncingWindowAccessible(QWidget* window, QAccessible::Role role)
    : QAccessibleWidget(window, role) {}

int AnnouncingWindowAccessible::childCount() const {
    // The status area is counted after the widget's own children, and only once the window has
    // one.
    return QAccessibleWidget::childCount() + (Announcer::find(widget()) ? 1 : 0);
}

QAccessibleInterface* AnnouncingWindowAccessible::child(int index) const {
    const int widgets = QAccessibleWidget::childCount();
    // Indexes below the widget count are the window's own children, in the base class's order.
    if (index < widgets)
        return QAccessibleWidget::child(index);
    Announcer* area = Announcer::find(widget());
    // Example: with 3 widget children and an announcer, childCount() is 4, child(3) is the status
    // area and child(4) is null.
    return index == widgets && area ? QAccessible::queryAccessibleInterface(area) : nullptr;
}

int AnnouncingWindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
    Announcer* area = Announcer::find(widget());
    // The area's index is the widget count, which agrees with child().
    if (child && area && child->object() == area)
        return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
}

} // namespace tillwick::ui
