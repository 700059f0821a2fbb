// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ColumnItemAccessible.h"

#include "ColumnView.h"

#include <QItemSelectionModel>

namespace tillwick::ui {

// Holds only a guarded pointer to the view and a row number; ColumnAccessible moves the row with
// moveTo when rows are added or removed.
ColumnItemAccessible::ColumnItemAccessible(ColumnView* view, int row)
    : view_(view)
    , row_(row) {}

QModelIndex ColumnItemAccessible::index() const {
    // A deleted view leaves the pointer null; then the index is invalid and text, rect and state
    // come back empty.
    if (!view_ || !view_->model())
        return {};
    // A row past the model's end also gives an invalid index, so isValid turns false.
    return view_->model()->index(row_, view_->modelColumn(), view_->rootIndex());
}

bool ColumnItemAccessible::isValid() const {
    return index().isValid();
}

QWindow* ColumnItemAccessible::window() const {
    // Uses the native window of the view's top-level widget.
    return view_ ? view_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* ColumnItemAccessible::parent() const {
    // The view's own accessible interface, as QAccessible makes it for the view.
    return view_ ? QAccessible::queryAccessibleInterface(view_.data()) : nullptr;
}

QString ColumnItemAccessible::text(QAccessible::Text t) const {
    const QModelIndex at = index();
    if (!at.isValid())
        return {};
    switch (t) {
    case QAccessible::Name: {
        const QVariant spoken = at.data(Qt::AccessibleTextRole);
        // Text the model offers for speech is preferred; otherwise the displayed text is read.
        return spoken.isValid() ? spoken.toString() : at.data(Qt::DisplayRole).toString();
    }
    case QAccessible::Description:
        return at.data(Qt::AccessibleDescriptionRole).toString();
    default:
        return {};
    }
}

QRect ColumnItemAccessible::rect() const {
    const QModelIndex at = index();
    // A hidden view gives an empty rectangle.
    if (!at.isValid() || !view_->isVisible())
        return {};
    const QRect inViewport = view_->visualRect(at);
    // visualRect is in viewport coordinates; its corner is mapped to screen coordinates.
    return QRect(view_->viewport()->mapToGlobal(inViewport.topLeft()), inViewport.size());
}

QAccessible::State ColumnItemAccessible::state() const {
    QAccessible::State state;
    const QModelIndex at = index();
    if (!at.isValid())
        return state;
    // Only a list that takes the focus has items that can be focused: a screen reader asks an
    // item that reports the focus to say it is focused and focusable.
    if (!view_->isEnabled())
        state.disabled = true;
    else
        state.selectable = true;
    state.focusable = view_->isEnabled() && view_->focusPolicy() != Qt::NoFocus;
    if (isSelected())
        state.selected = true;
    // Only the row is compared, so this item counts as focused even when the shared current index
    // lies in another list's column of the same row.
    if (state.focusable && view_->hasFocus() && view_->currentIndex().row() == row_)
        state.focused = true;
    // A row scrolled out of the viewport is marked invisible but still reports its text.
    if (!view_->viewport()->rect().intersects(view_->visualRect(at)))
        state.invisible = true;
    return state;
}

bool ColumnItemAccessible::isSelected() const {
    // Asks about the whole row under the root index, since the shared selection selects rows.
    return isValid() && view_->selectionModel() &&
           view_->selectionModel()->isRowSelected(row_, view_->rootIndex());
}

void* ColumnItemAccessible::interface_cast(QAccessible::InterfaceType type) {
    // Only the table-cell interface is offered; every other type gets null.
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    return nullptr;
}

} // namespace tillwick::ui
