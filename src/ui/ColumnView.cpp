// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ColumnView.h"

#include <QAccessible>
#include <QItemSelectionModel>
#include <algorithm>
#include <utility>

namespace tillwick::ui {

ColumnView::ColumnView(QWidget* parent)
    : QListView(parent) {
    // One whole row per step of the scroll bar, whatever the style prefers (see topRow).
    setVerticalScrollMode(ScrollPerItem);
}

int ColumnView::topRow() const {
    return indexAt(QPoint(0, 0)).row();
}

void ColumnView::setTopRow(int row) {
    if (model() && row >= 0 && row < model()->rowCount(rootIndex()))
        scrollTo(model()->index(row, modelColumn(), rootIndex()), PositionAtTop);
}

void ColumnView::setRowAreaHeight(int height) {
    const int spare = std::max(0, contentsRect().height() - height);
    setViewportMargins(0, 0, 0, spare);
    // The blank strip below the rows takes the list's own colour.
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(spare > 0);
}

bool ColumnView::pick(int row) {
    if (!isEnabled() || !model() || !selectionModel() || row < 0 ||
        row >= model()->rowCount(rootIndex()))
        return false;
    const QModelIndex index = model()->index(row, modelColumn(), rootIndex());
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    scrollTo(index);
    emit picked(row);
    return true;
}

// A QListView lays out every row again after any change of data, in case an item's size changed:
// a few milliseconds per column at 100,000 rows, and a column in back keeps that layout pending
// until it is next asked where a row is (a ring-up asks the four inventory columns). Our rows
// are one line each and all take the size of the last row, so a change to any other row moves
// nothing: only a change that reaches the last row goes through the list's own handling; for
// the others the changed rows are repainted and assistive technology is told.
void ColumnView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                             const QList<int>& roles) {
    const int column = modelColumn();
    const bool inColumn = topLeft.column() <= column && column <= bottomRight.column();
    if (inColumn && bottomRight.row() >= model()->rowCount(rootIndex()) - 1) {
        QListView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    if (inColumn && isVisible()) {
        constexpr int FewRows = 64;
        if (bottomRight.row() - topLeft.row() < FewRows) {
            for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
                update(model()->index(row, column, rootIndex()));
        } else {
            viewport()->update();
        }
    }
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::DataChanged);
        event.setFirstRow(topLeft.row());
        event.setFirstColumn(topLeft.column());
        event.setLastRow(bottomRight.row());
        event.setLastColumn(bottomRight.column());
        QAccessible::updateAccessibility(&event);
    }
}

int ColumnView::anchorRow() const {
    const QItemSelectionModel* selection = selectionModel();
    if (!selection)
        return -1;
    if (const QItemSelection selected = selection->selection(); !selected.isEmpty())
        return selected.first().top();
    return selection->currentIndex().row();
}

int ColumnView::selectedRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() && selectionModel()->isRowSelected(current.row(), rootIndex())
               ? current.row()
               : -1;
}

template <typename Handle> void ColumnView::asGesture(Repeat repeat, Handle handle) {
    const int before = selectedRow();
    inGesture_ = true;
    aimedRow_ = -1;
    handle();
    inGesture_ = false;
    const int row = std::exchange(aimedRow_, -1);
    if (row >= 0 && row == selectedRow() && (repeat == Repeat::Counts || row != before))
        emit picked(row);
}

void ColumnView::focusInEvent(QFocusEvent* event) {
    // A list view makes its first row current when it gets the focus without a current row;
    // here the list is entered as it is, and the arrow keys then pick from the first row.
    takingFocus_ = true;
    QListView::focusInEvent(event);
    takingFocus_ = false;
}

// The shared selection has one current index, in the column of whichever list made it current;
// QListView moves from it only when it lies in its own column, and jumps to the first row
// otherwise. Here every move starts from the selected row: one row for the arrows, a page of
// rows less one for PageUp and PageDown, the ends for Home and End.
QModelIndex ColumnView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const int rows = model() ? model()->rowCount(rootIndex()) : 0;
    if (takingFocus_ || rows == 0)
        return {};
    const int from = anchorRow();
    const auto at = [this](int row) { return model()->index(row, modelColumn(), rootIndex()); };
    int to = 0;
    if (action == MoveEnd) {
        to = rows - 1;
    } else if (from >= 0 && action != MoveHome) {
        const int rowHeight = visualRect(at(from)).height();
        const int page = rowHeight > 0 ? std::max(1, viewport()->height() / rowHeight - 1) : 1;
        switch (action) {
        case MoveUp:
        case MovePrevious:
            to = from - 1;
            break;
        case MoveDown:
        case MoveNext:
            to = from + 1;
            break;
        case MovePageUp:
            to = from - page;
            break;
        case MovePageDown:
            to = from + page;
            break;
        default: // left and right: a list of one column has nothing beside a row
            to = from;
            break;
        }
    }
    to = std::clamp(to, 0, rows - 1);
    // Staying on the current row is no move (and no pick).
    const QModelIndex current = currentIndex();
    if (current.isValid() && current.row() == to)
        return current;
    return at(to);
}

bool ColumnView::movesFocus(const QModelIndex& current, const QModelIndex& previous) const {
    const bool sameRow = previous.isValid() && previous.row() == current.row();
    return current.isValid() && !sameRow && hasFocus();
}

void ColumnView::reportFocusedRow(int row) {
    if (!QAccessible::isActive() || !model() || row < 0 || row >= model()->rowCount(rootIndex()))
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(row);
    QAccessible::updateAccessibility(&event);
}

// Several lists share one selection, so each of them sees every change of the current index.
// Only the list with the keyboard focus may tell assistive technology that its current row has
// the focus, or a screen reader follows whichever list told it last.
void ColumnView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt's list reports its current row as focused only while it has the keyboard focus. (A move
    // to another column of the same row reports the focused item again, which screen readers
    // pass over as a focus they already have.)
    QListView::currentChanged(current, previous);
#else
    // Qt 6.4's list reports it in every list, with or without the keyboard focus, on top of the
    // item view's handling, which is all it adds; the report is made here where it is due.
    QAbstractItemView::currentChanged(current, previous);
    if (movesFocus(current, previous))
        reportFocusedRow(current.row());
#endif
}

void ColumnView::keyPressEvent(QKeyEvent* event) {
    asGesture(Repeat::Counts, [&] { QListView::keyPressEvent(event); });
}

// A press selects the row it is on, except that a press on the selected row may leave the
// selecting to the release (so that a drag could start); either way the click is one pick.
void ColumnView::mousePressEvent(QMouseEvent* event) {
    asGesture(Repeat::Counts, [&] { QListView::mousePressEvent(event); });
}

void ColumnView::mouseReleaseEvent(QMouseEvent* event) {
    asGesture(Repeat::Counts, [&] { QListView::mouseReleaseEvent(event); });
}

void ColumnView::mouseMoveEvent(QMouseEvent* event) {
    // Dragging with the button held picks each row it reaches, once.
    asGesture(Repeat::Ignored, [&] { QListView::mouseMoveEvent(event); });
}

QItemSelectionModel::SelectionFlags ColumnView::selectionCommand(const QModelIndex& index,
                                                                 const QEvent* event) const {
    QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
    // A single selection would let Ctrl+click and Ctrl+Space unselect the selected row, which
    // the commands would still act on; here they select it like a plain click.
    if (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        command = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    if (inGesture_ && index.isValid() && (command & QItemSelectionModel::Select))
        aimedRow_ = index.row();
    return command;
}

} // namespace tillwick::ui
