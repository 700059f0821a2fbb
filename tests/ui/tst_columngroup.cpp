// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Accessibility.h"
#include "ui/ColumnGroup.h"
#include "ui/ColumnView.h"

#include <QApplication>
#include <QListView>
#include <QScreen>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTest>

using namespace tillwick;

// Checks that a row edited after two grouped columns are on screen is painted exactly as it is in
// a second pair of columns built after the edit, comparing the pixels the screen shows, column by
// column.
class TestColumnGroup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        ui::installAccessibility(); // as the program does at start
        QApplication::setStyle(QStyleFactory::create("Fusion"));
    }

    void aChangedRowShowsAsInAFreshColumn_data();
    void aChangedRowShowsAsInAFreshColumn();

private:
    static constexpr int Rows = 30;
    // The window is four columns wide: the pair that sees the change sits at x 0 and 90, and the
    // fresh pair at x 180 and 270.
    static constexpr QSize ColumnSize{90, 120};

    // Two columns of `model` side by side in `window`, made as the register makes its lists.
    static std::vector<ui::ColumnView*> makeColumns(QStandardItemModel& model, QWidget& window,
                                                    int left) {
        std::vector<ui::ColumnView*> views;
        for (int column = 0; column < 2; ++column) {
            auto* view = new ui::ColumnView(&window);
            view->setEditTriggers(QAbstractItemView::NoEditTriggers);
            view->setUniformItemSizes(true);
            view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            view->setFocusPolicy(Qt::NoFocus); // no focus frame on one of them
            view->setGeometry(QRect(QPoint(left + column * ColumnSize.width(), 0), ColumnSize));
            views.push_back(view);
        }
        // The group is parented to the window, so it lives as long as the columns it joins. The
        // pointer is not kept.
        new ui::ColumnGroup(&model, views, &window);
        return views;
    }

    // What the window shows of `view`: the painted pixels, not a fresh rendering.
    static QImage shown(QWidget& window, QListView* view) {
        // The views are children of the window, so their geometry is already in the window
        // coordinates that grabWindow takes.
        const QRect area = view->geometry();
        return window.screen()
            ->grabWindow(window.winId(), area.x(), area.y(), area.width(), area.height())
            .toImage();
    }
};

void TestColumnGroup::aChangedRowShowsAsInAFreshColumn_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hidden");

    // Every row takes the size of the last row's text: two lines there make every row taller.
    // clang-format off
    QTest::newRow("a row in view")                      << 1        << "Renamed"    << false;
    QTest::newRow("a row out of view")                  << Rows - 5 << "Renamed"    << false;
    QTest::newRow("the last row, taller")               << Rows - 1 << "Two\nlines" << false;
    QTest::newRow("a row while the columns are hidden") << 2        << "Renamed"    << true;
    QTest::newRow("the last row while hidden")          << Rows - 1 << "Two\nlines" << true;
    // clang-format on
}

void TestColumnGroup::aChangedRowShowsAsInAFreshColumn() {
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(bool, hidden);

    QStandardItemModel model(Rows, 2);
    for (int r = 0; r < Rows; ++r) {
        model.setData(model.index(r, 0), QStringLiteral("Item %1").arg(r));
        model.setData(model.index(r, 1), QStringLiteral("%1.99").arg(r));
    }

    QWidget window;
    window.resize(4 * ColumnSize.width(), ColumnSize.height());
    const std::vector<ui::ColumnView*> changed = makeColumns(model, window, 0);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Hiding the columns before the edit makes them take the change while invisible, and they must
    // still show it rightly once shown again.
    if (hidden)
        for (QListView* view : changed)
            view->hide();

    model.setData(model.index(row, 0), text);
    model.setData(model.index(row, 1), text);
    // Lets the queued updates from the edit reach the changed pair before it is shown again and
    // before the fresh pair is made.
    QCoreApplication::processEvents();
    for (QListView* view : changed)
        view->show();
    const std::vector<ui::ColumnView*> fresh = makeColumns(model, window, 2 * ColumnSize.width());
    for (QListView* view : fresh)
        view->show();
    // The grab reads what is on screen, so the window must have painted both pairs first; a region
    // that is not yet painted would differ.
    QTest::qWait(50);
    QCoreApplication::processEvents();

    for (size_t column = 0; column < changed.size(); ++column) {
        const QImage before = shown(window, changed[column]);
        // Two null images would compare equal, so a grab that failed must not pass as a match.
        QVERIFY(!before.isNull());
        QCOMPARE(before, shown(window, fresh[column]));
    }
}

QTEST_MAIN(TestColumnGroup)
#include "tst_columngroup.moc"
