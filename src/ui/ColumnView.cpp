#include "ColumnView.h"

#include "ColumnAccessible.h"

#include <QAccessible>
#include <utility>

namespace tillwick::ui {

ColumnView::ColumnView(QWidget* parent)
    : QListView(parent) {
    static const bool accessible = [] {
        QAccessible::installFactory(&ColumnAccessible::create);
        return true;
    }();
    Q_UNUSED(accessible);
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

QModelIndex ColumnView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (takingFocus_)
        return {};
    return QListView::moveCursor(action, modifiers);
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
