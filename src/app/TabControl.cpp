#include "TabControl.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

namespace tillwick {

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

void TabControl::showPage(int index) {
    for (size_t i = 0; i < pages_.size(); ++i) {
        const bool front = static_cast<int>(i) == index;
        if (front && !pages_[i].widget)
            page(index);
        else if (pages_[i].widget)
            pages_[i].widget->setVisible(front);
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
