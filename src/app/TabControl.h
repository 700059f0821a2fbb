#pragma once

#include <QTabBar>
#include <QWidget>
#include <functional>
#include <vector>

namespace tillwick {

// Tab headers that are each one third of the bar's width, so two tabs leave the right third
// of the header row free for the window's top-bar buttons.
class ThirdsTabBar : public QTabBar {
    Q_OBJECT

public:
    ThirdsTabBar(int width, int height, QWidget* parent);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

private:
    QSize tabSize_;
};

// A tab control whose pages cover the whole control, header row included, as in the register's
// layout tables: a page's controls are placed relative to the control's top-left corner. Each
// page is masked so that the tab headers stay clickable wherever no control of it lies.
class TabControl : public QWidget {
    Q_OBJECT

public:
    TabControl(QSize size, int headerHeight, QWidget* parent);

    void addPage(QWidget* page, const QString& title);
    // A page that is built the first time it is needed: shown, or asked for by page().
    void addPage(std::function<QWidget*()> build, const QString& title);
    void setCurrentIndex(int index);
    int currentIndex() const;
    QTabBar* tabBar() const { return tabBar_; }
    QWidget* page(int index);

signals:
    void currentChanged(int index);
    // A page added as a builder has been built and placed.
    void pageBuilt(int index, QWidget* page);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showPage(int index);
    void place(QWidget* page);

    struct Page {
        QWidget* widget = nullptr;
        std::function<QWidget*()> build;
    };

    ThirdsTabBar* tabBar_;
    int headerHeight_;
    std::vector<Page> pages_;
};

} // namespace tillwick
