// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ColumnGroup.h"

#include "ColumnView.h"

#include <QEvent>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <algorithm>

namespace tillwick::ui {

// Each view gets the one model, the column matching its position in `views_` and the shared
// selection model, and its picks are passed on as this group's rowPicked.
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
        // This must come after setModel, because setModel gives the view a new selection model of
        // its own and would undo the sharing.
        view->setSelectionModel(selection_);
        // Disabled columns keep showing the selection in the normal highlight colours.
        QPalette palette = view->palette();
        palette.setColor(QPalette::Disabled, QPalette::Highlight,
                         palette.color(QPalette::Active, QPalette::Highlight));
        palette.setColor(QPalette::Disabled, QPalette::HighlightedText,
                         palette.color(QPalette::Active, QPalette::HighlightedText));
        view->setPalette(palette);
        // Columns of unequal heights have unequal scroll ranges, so equal scroll-bar values
        // would show different rows: they follow each other's top row instead.
        connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this,
                [this, view] { followTopRow(view); });
        // A resize of any column changes which one is lowest, so the row areas are matched again
        // (see eventFilter).
        view->installEventFilter(this);
    }
    // Lays out the first row areas before any resize event arrives.
    matchRowAreas();
}

bool ColumnGroup::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize)
        matchRowAreas();
    // Only watches resize events and never consumes them, so each view still handles its own
    // resize.
    return QObject::eventFilter(watched, event);
}

void ColumnGroup::matchRowAreas() {
    // Starts from the largest widget height so that any real column is lower; with no views
    // nothing is set. For inside heights 300, 280 and 310, all three get a row area of 280.
    int lowest = QWIDGETSIZE_MAX;
    for (const ColumnView* view : views_)
        lowest = std::min(lowest, view->contentsRect().height());
    for (ColumnView* view : views_)
        view->setRowAreaHeight(lowest);
}

void ColumnGroup::followTopRow(ColumnView* source) {
    // setTopRow scrolls another column, whose valueChanged calls back in here; the flag stops that
    // from moving the columns again while they are being aligned.
    if (following_)
        return;
    following_ = true;
    // With no row at the top (an empty model) this is -1, which setTopRow ignores.
    const int top = source->topRow();
    for (ColumnView* other : views_)
        if (other != source && other->topRow() != top)
            other->setTopRow(top);
    following_ = false;
}

void ColumnGroup::showSelectedRow(int row) {
    // -1 and any row past the model's end both clear the selection.
    if (row < 0 || row >= model_->rowCount()) {
        selection_->clear();
    } else {
        // Column 0 with the Rows flag selects the whole row, so every column shows it marked;
        // setting the selection model directly emits no picked signal.
        const QModelIndex index = model_->index(row, 0);
        selection_->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                               QItemSelectionModel::Rows);
        // Each view scrolls to the row in its own column.
        for (ColumnView* view : views_)
            view->scrollTo(model_->index(row, view->modelColumn()));
    }
}

} // namespace tillwick::ui
