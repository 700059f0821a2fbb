// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ColumnAccessible.h"

#include "ColumnItemAccessible.h"
#include "ColumnView.h"

#include <QItemSelectionModel>

namespace tillwick::ui {

ColumnAccessible::ColumnAccessible(ColumnView* view)
    : QAccessibleWidget(view, QAccessible::List) {}

// Deletes the item interfaces this list registered, so none outlive it in QAccessible's cache.
ColumnAccessible::~ColumnAccessible() {
    forgetItems();
}

// The class name must match ColumnView exactly, and qobject_cast confirms the object before it is
// wrapped.
QAccessibleInterface* ColumnAccessible::create(const QString& className, QObject* object) {
    if (className != QLatin1StringView(ColumnView::staticMetaObject.className()))
        return nullptr;
    auto* view = qobject_cast<ColumnView*>(object);
    return view ? new ColumnAccessible(view) : nullptr;
}

ColumnView* ColumnAccessible::view() const {
    return static_cast<ColumnView*>(widget());
}

// Exposes the table interface, so clients can ask for rows, cells and selection through the
// methods below.
void* ColumnAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int ColumnAccessible::childCount() const {
    const QAbstractItemModel* model = view()->model();
    // Counts rows under the view's root index; without a model the list is empty.
    return model ? model->rowCount(view()->rootIndex()) : 0;
}

QAccessibleInterface* ColumnAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    // Following the current model first means that items cached for a model the view no longer
    // shows are dropped before any lookup.
    follow(view()->model());
    // Each row gets one interface, which is reused while it stays cached; QAccessible's cache owns
    // it and items_ keeps only its id.
    if (const auto known = items_.find(index); known != items_.end())
        return QAccessible::accessibleInterface(known->second);
    auto* item = new ColumnItemAccessible(view(), index);
    items_.emplace(index, QAccessible::registerAccessibleInterface(item));
    return item;
}

int ColumnAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* item = dynamic_cast<const ColumnItemAccessible*>(child);
    if (!item)
        return -1;
    // Only this list's own items are in items_, each under its row.
    const auto known = items_.find(item->row());
    // The id stored under that row must resolve to this very interface, so an item of another list
    // that has the same row number is refused.
    if (known == items_.end() || QAccessible::accessibleInterface(known->second) != child)
        return -1;
    return item->row();
}

QAccessibleInterface* ColumnAccessible::childAt(int x, int y) const {
    // Accessibility clients pass global screen coordinates, while indexAt expects viewport
    // coordinates.
    const QPoint inViewport = view()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = view()->indexAt(inViewport);
    return index.isValid() ? child(index.row()) : nullptr;
}

QAccessibleInterface* ColumnAccessible::focusChild() const {
    const QModelIndex current = view()->currentIndex();
    return current.isValid() ? child(current.row()) : nullptr;
}

QAccessibleInterface* ColumnAccessible::cellAt(int row, int column) const {
    // Each row is one cell in column 0; other columns have none.
    return column == 0 ? child(row) : nullptr;
}

int ColumnAccessible::columnCount() const {
    return view()->model() ? 1 : 0;
}

int ColumnAccessible::rowCount() const {
    return childCount();
}

QList<int> ColumnAccessible::selectedRows() const {
    QList<int> rows;
    // Rows are taken in the view's model column, and with no selection model the list stays empty.
    if (const QItemSelectionModel* selection = view()->selectionModel())
        for (const QModelIndex& index : selection->selectedRows(view()->modelColumn()))
            rows.append(index.row());
    return rows;
}

int ColumnAccessible::selectedRowCount() const {
    return static_cast<int>(selectedRows().size());
}

int ColumnAccessible::selectedCellCount() const {
    // One cell per row, so the cell count equals the row count.
    return selectedRowCount();
}

QList<QAccessibleInterface*> ColumnAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    for (int row : selectedRows())
        if (QAccessibleInterface* cell = child(row))
            cells.append(cell);
    return cells;
}

bool ColumnAccessible::isRowSelected(int row) const {
    const QItemSelectionModel* selection = view()->selectionModel();
    return selection && selection->isRowSelected(row, view()->rootIndex());
}

bool ColumnAccessible::selectRow(int row) {
    // Selection goes through the view's pick(), whose result is passed back.
    return view()->pick(row);
}

void ColumnAccessible::follow(QAbstractItemModel* model) const {
    // follower_ is null before the first call, so the first call connects even when the model is
    // null.
    if (model == followed_ && follower_)
        return;
    forgetItems();
    // Replacing the context object destroys the old one, and with it every connection made to the
    // previously followed model.
    follower_ = std::make_unique<QObject>();
    followed_ = model;
    // With a null model the follower still exists, so a later call with null returns at once.
    if (!model)
        return;
    // follow() is called from const methods such as child(), but the slots must update the cache.
    auto* self = const_cast<ColumnAccessible*>(this);
    QObject* context = follower_.get();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, context,
                     [self](const QModelIndex& parent, int first, int last) {
                         // Only rows with an invalid parent, that is top-level rows, shift the
                         // cached items.
                         if (!parent.isValid())
                             self->rowsInserted(first, last);
                     });
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, context,
                     [self](const QModelIndex& parent, int first, int last) {
                         if (!parent.isValid())
                             self->rowsRemoved(first, last);
                     });
    // Rows in a new order or all new: the items are made afresh when next asked for.
    QObject::connect(model, &QAbstractItemModel::modelReset, context,
                     [self] { self->forgetItems(); });
    QObject::connect(model, &QAbstractItemModel::layoutChanged, context,
                     [self] { self->forgetItems(); });
    QObject::connect(model, &QAbstractItemModel::rowsMoved, context,
                     [self] { self->forgetItems(); });
}

// Example: items cached at rows 2 and 5, rows 3 to 4 inserted (count 2): row 2 stays and row 5
// becomes row 7.
void ColumnAccessible::rowsInserted(int first, int last) {
    const int count = last - first + 1;
    std::unordered_map<int, QAccessible::Id> moved;
    for (const auto& [row, id] : items_) {
        const int now = row >= first ? row + count : row;
        // An id whose interface is no longer in QAccessible's cache is left out of the new map.
        if (moveItem(id, now))
            moved.emplace(now, id);
    }
    items_.swap(moved);
}

// Example: items at rows 1, 4 and 8, rows 3 to 5 removed (count 3): row 1 stays, row 4's interface
// is deleted and row 8 becomes row 5.
void ColumnAccessible::rowsRemoved(int first, int last) {
    const int count = last - first + 1;
    std::unordered_map<int, QAccessible::Id> kept;
    for (const auto& [row, id] : items_) {
        if (row >= first && row <= last) {
            QAccessible::deleteAccessibleInterface(id);
            continue;
        }
        const int now = row > last ? row - count : row;
        if (moveItem(id, now))
            kept.emplace(now, id);
    }
    items_.swap(kept);
}

bool ColumnAccessible::moveItem(QAccessible::Id id, int row) {
    // The id may no longer resolve, for example after the interface was deleted elsewhere; then
    // nothing is moved and false is returned.
    auto* item = dynamic_cast<ColumnItemAccessible*>(QAccessible::accessibleInterface(id));
    if (item)
        item->moveTo(row);
    return item;
}

void ColumnAccessible::forgetItems() const {
    // Each cached interface is deleted through its id, then the map is emptied, so the next
    // child() call makes items afresh.
    for (const auto& [row, id] : items_)
        QAccessible::deleteAccessibleInterface(id);
    items_.clear();
}

} // namespace tillwick::ui
