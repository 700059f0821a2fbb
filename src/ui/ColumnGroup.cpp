#include "ColumnGroup.h"

#include "ColumnView.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QScrollBar>

namespace tillwick::ui {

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
