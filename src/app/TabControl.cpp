#include "TabControl.h"

#include <QPainter>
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
    page->setParent(this);
    page->move(0, 0);
    // Mouse events reach the page only over its own controls within the header row.
    QRegion mask(page->rect());
    mask -= QRegion(tabBar_->geometry());
    for (QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        mask += QRegion(child->geometry()).intersected(tabBar_->geometry());
    page->setMask(mask);
    pages_.push_back(page);
    tabBar_->addTab(title);
    showPage(tabBar_->currentIndex());
}

void TabControl::setCurrentIndex(int index) {
    tabBar_->setCurrentIndex(index);
}

int TabControl::currentIndex() const {
    return tabBar_->currentIndex();
}

void TabControl::showPage(int index) {
    for (size_t i = 0; i < pages_.size(); ++i)
        pages_[i]->setVisible(static_cast<int>(i) == index);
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
