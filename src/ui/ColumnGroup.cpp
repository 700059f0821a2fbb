#include "ColumnGroup.h"

#include "ColumnView.h"

#include <QAccessible>
#include <QItemSelectionModel>
#include <QListView>
#include <QScrollBar>

namespace tillwick::ui {

namespace {

// A QListView lays out every row again after any change of data, in case an item's size changed:
// a few milliseconds per column at 100,000 rows, and a column in back keeps that layout pending
// until it is next asked where a row is (a ring-up asks the four inventory columns). Our rows
// are one line each and all take the size of the last row, so a change to any other row moves
// nothing. The view hears of changes from here instead of from the model: its own handler for a
// change that reaches its last row, else what that handler does apart from the layout (paint the
// changed rows if shown, tell assistive technology).
void repaintChangedRowsOnly(QListView* view) {
    // The view's own handler, a protected slot, named through a class allowed to name it.
    struct Access : QListView {
        using QAbstractItemView::dataChanged;
    };
    static constexpr auto ownHandler = &Access::dataChanged;
    QAbstractItemModel* model = view->model();
    const bool byName =
        QObject::disconnect(model, SIGNAL(dataChanged(QModelIndex, QModelIndex, QList<int>)), view,
                            SLOT(dataChanged(QModelIndex, QModelIndex, QList<int>)));
    const bool byFunction =
        QObject::disconnect(model, &QAbstractItemModel::dataChanged, view, ownHandler);
    if (!byName && !byFunction)
        return; // connected in some way not known here: the view keeps its own handling
    QObject::connect(model, &QAbstractItemModel::dataChanged, view,
                     [view](const QModelIndex& topLeft, const QModelIndex& bottomRight,
                            const QList<int>& roles) {
                         const int column = view->modelColumn();
                         const bool inColumn =
                             topLeft.column() <= column && column <= bottomRight.column();
                         if (inColumn && bottomRight.row() >= view->model()->rowCount() - 1) {
                             (view->*ownHandler)(topLeft, bottomRight, roles);
                             return;
                         }
                         if (inColumn && view->isVisible()) {
                             constexpr int FewRows = 64;
                             if (bottomRight.row() - topLeft.row() < FewRows) {
                                 for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                                     view->update(view->model()->index(row, column));
                             } else {
                                 view->viewport()->update();
                             }
                         }
                         if (QAccessible::isActive()) {
                             QAccessibleTableModelChangeEvent event(
                                 view, QAccessibleTableModelChangeEvent::DataChanged);
                             event.setFirstRow(topLeft.row());
                             event.setFirstColumn(topLeft.column());
                             event.setLastRow(bottomRight.row());
                             event.setLastColumn(bottomRight.column());
                             QAccessible::updateAccessibility(&event);
                         }
                     });
}

} // namespace

ColumnGroup::ColumnGroup(QAbstractItemModel* model, std::vector<QListView*> views, QObject* parent)
    : QObject(parent)
    , model_(model)
    , views_(std::move(views))
    , selection_(new QItemSelectionModel(model, this)) {
    for (size_t column = 0; column < views_.size(); ++column) {
        QListView* view = views_[column];
        auto* columnView = qobject_cast<ColumnView*>(view);
        Q_ASSERT_X(columnView, "ColumnGroup", "a column is a ColumnView");
        connect(columnView, &ColumnView::picked, this, &ColumnGroup::rowPicked);
        view->setModel(model);
        repaintChangedRowsOnly(view);
        view->setModelColumn(static_cast<int>(column));
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setSelectionModel(selection_);
        // Disabled columns keep showing the selection in the normal highlight colours.
        QPalette palette = view->palette();
        palette.setColor(QPalette::Disabled, QPalette::Highlight,
                         palette.color(QPalette::Active, QPalette::Highlight));
        palette.setColor(QPalette::Disabled, QPalette::HighlightedText,
                         palette.color(QPalette::Active, QPalette::HighlightedText));
        view->setPalette(palette);
        connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
            for (QListView* other : views_)
                other->verticalScrollBar()->setValue(value);
        });
    }
}

void ColumnGroup::showSelectedRow(int row) {
    if (row < 0 || row >= model_->rowCount()) {
        selection_->clear();
    } else {
        const QModelIndex index = model_->index(row, 0);
        selection_->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                               QItemSelectionModel::Rows);
        for (QListView* view : views_)
            view->scrollTo(model_->index(row, view->modelColumn()));
    }
}

} // namespace tillwick::ui
