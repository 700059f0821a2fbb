// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
//
// When a switch hides the control that has the focus, the focus goes to the tab strip, whether
// the switch came by a click, by a key or from code: the strip heads every page's focus order.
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
    // Ctrl+Tab and Ctrl+PageDown bring the next tab to the front, Ctrl+Shift+Tab and Ctrl+PageUp
    // the previous one, wrapping around at either end, when pressed in any control under `root`
    // (the tab strip and the pages are always watched). These keys win over a control's own use
    // of them: a list does not also move its current row.
    void switchByKeysIn(QWidget* root);

signals:
    void currentChanged(int index);
    // A page added as a builder has been built and placed.
    void pageBuilt(int index, QWidget* page);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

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
