#include "ColumnGroup.h"

#include "ColumnView.h"

#include <QItemSelectionModel>
#include <QScrollBar>

namespace tillwick::ui {

ColumnGroup::ColumnGroup(QAbstractItemModel* model, std::vector<ColumnView*> views, QObject* parent)
    : QObject(parent)
    , model_(model)
    , views_(std::move(views))
    , selection_(new QItemSelectionModel(model, this)) {
    for (size_t column = 0; column < views_.size(); ++column) {
        ColumnView* view = views_[column];
        connect(view, &ColumnView::picked, this, &ColumnGroup::rowPicked);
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
            for (ColumnView* other : views_)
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
        for (ColumnView* view : views_)
            view->scrollTo(model_->index(row, view->modelColumn()));
    }
}

} // namespace tillwick::ui
