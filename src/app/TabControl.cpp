// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TabControl.h"

#include <QKeyEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

namespace tillwick {

namespace {

// +1 for a key that brings the next tab to the front, -1 for the previous one, 0 for any other.
int tabStep(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    switch (key.key()) {
    case Qt::Key_Tab:
        return modifiers == Qt::ControlModifier ? 1 : modifiers == ctrlShift ? -1 : 0;
    case Qt::Key_Backtab: // Shift+Tab as most systems report it
        return modifiers == Qt::ControlModifier || modifiers == ctrlShift ? -1 : 0;
    case Qt::Key_PageDown:
        return modifiers == Qt::ControlModifier ? 1 : 0;
    case Qt::Key_PageUp:
        return modifiers == Qt::ControlModifier ? -1 : 0;
    default:
        return 0;
    }
}

} // namespace

ThirdsTabBar::ThirdsTabBar(int width, int height, QWidget* parent)
    : QTabBar(parent)
    , tabSize_(width / 3, height) {
    setExpanding(false);
    setDrawBase(false);
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideRight);
}

QSize ThirdsTabBar::tabSizeHint(int) const {
    return tabSize_;
}

TabControl::TabControl(QSize size, int headerHeight, QWidget* parent)
    : QWidget(parent)
    , tabBar_(new ThirdsTabBar(size.width(), headerHeight, this))
    , headerHeight_(headerHeight) {
    setFixedSize(size);
    tabBar_->setGeometry(0, 0, size.width(), headerHeight);
    connect(tabBar_, &QTabBar::currentChanged, this, [this](int index) {
        showPage(index);
        emit currentChanged(index);
    });
    tabBar_->installEventFilter(this);
}

void TabControl::addPage(QWidget* page, const QString& title) {
    place(page);
    pages_.push_back({page, {}});
    const QSignalBlocker quiet(tabBar_); // the first tab added becomes current
    page->setVisible(tabBar_->addTab(title) == tabBar_->currentIndex());
}

void TabControl::addPage(std::function<QWidget*()> build, const QString& title) {
    pages_.push_back({nullptr, std::move(build)});
    const QSignalBlocker quiet(tabBar_);
    tabBar_->addTab(title);
}

QWidget* TabControl::page(int index) {
    Page& page = pages_.at(static_cast<size_t>(index));
    if (!page.widget) {
        page.widget = page.build();
        place(page.widget);
        page.widget->setVisible(index == currentIndex());
        emit pageBuilt(index, page.widget);
    }
    return page.widget;
}

void TabControl::place(QWidget* page) {
    page->setParent(this);
    page->move(0, 0);
    switchByKeysIn(page);
    // Mouse events reach the page only over its own controls within the header row.
    QRegion mask(page->rect());
    mask -= QRegion(tabBar_->geometry());
    for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        mask += QRegion(child->geometry()).intersected(tabBar_->geometry());
    page->setMask(mask);
}

void TabControl::setCurrentIndex(int index) {
    tabBar_->setCurrentIndex(index);
}

int TabControl::currentIndex() const {
    return tabBar_->currentIndex();
}

void TabControl::switchByKeysIn(QWidget* root) {
    root->installEventFilter(this);
    for (QWidget* control : root->findChildren<QWidget*>())
        control->installEventFilter(this);
}

bool TabControl::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int step = tabStep(*static_cast<QKeyEvent*>(event));
    const int count = tabBar_->count();
    if (step == 0 || count == 0 || static_cast<QWidget*>(watched)->window() != window())
        return QWidget::eventFilter(watched, event);
    // Claiming the override keeps any shortcut of the window from taking the key first.
    if (event->type() == QEvent::KeyPress)
        setCurrentIndex((currentIndex() + step + count) % count);
    event->accept();
    return true;
}

void TabControl::showPage(int index) {
    // Hiding a focused control would pass the focus on along the focus chain, which can leave it
    // anywhere (a top-bar button, say); the tab strip is where a switch leaves it instead.
    QWidget* focus = window()->focusWidget();
    for (size_t i = 0; i < pages_.size(); ++i) {
        const bool front = static_cast<int>(i) == index;
        QWidget* widget = pages_[i].widget;
        if (front && !widget) {
            page(index);
        } else if (widget) {
            if (!front && focus && widget->isAncestorOf(focus))
                tabBar_->setFocus(Qt::OtherFocusReason);
            widget->setVisible(front);
        }
    }
}

void TabControl::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    painter.fillRect(rect(), palette().window());
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = rect().adjusted(0, headerHeight_ - 1, 0, 0);
    frame.tabBarSize = tabBar_->sizeHint();
    frame.shape = QTabBar::RoundedNorth;
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

} // namespace tillwick
