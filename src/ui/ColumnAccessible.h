// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>
#include <QObject>
#include <QPointer>
#include <memory>
#include <unordered_map>

class QAbstractItemModel;

namespace tillwick::ui {

class ColumnView;

// What a screen reader sees of a ColumnView: a list with one item per row of the model, each
// holding the text of the view's own model column, marked selected on the selected row. (A list
// view over a table model would otherwise report every cell of every column, on some Qt
// versions.) It is also a table of one column, so that assistive technology can read and set the
// selected row, on every Qt version alike; setting it is a pick of the row.
//
// Items are made when asked for and kept by row until their row goes: rows added or removed move
// or drop them, and a reset of the model drops them all.
class ColumnAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit ColumnAccessible(ColumnView* view);
    ~ColumnAccessible() override;

    // For QAccessible::installFactory: the interface of a ColumnView, else null.
    static QAccessibleInterface* create(const QString& className, QObject* object);

    ColumnView* view() const;

    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // One column, one row per model row.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The items follow the model itself (also while no assistive technology listens).
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // Starts following the view's model if it is not the one followed so far.
    void follow(QAbstractItemModel* model) const;
    void rowsInserted(int first, int last);
    void rowsRemoved(int first, int last);
    // Gives the item `id` its new row; false if it is gone.
    static bool moveItem(QAccessible::Id id, int row);
    void forgetItems() const;

    // Items by row, as registered with QAccessible.
    mutable std::unordered_map<int, QAccessible::Id> items_;
    mutable QPointer<QAbstractItemModel> followed_;
    // Receives the model's signals; deleting it ends them.
    mutable std::unique_ptr<QObject> follower_;
};

} // namespace tillwick::ui
