// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListView>

namespace tillwick::ui {

// A list that shows one column of a table model beside lists showing the other columns of the
// same rows (see ColumnGroup). It reports what the person does as picks of a row:
// - getting the keyboard focus picks nothing and makes no row current;
// - a click or Space on a row picks it, also when it is the selected row;
// - no gesture unselects the selected row: Ctrl+click and Ctrl+Space pick it like a plain click.
// - the keys move the pick from the selected row, whichever column of the row is current;
// - only while it has the keyboard focus does it tell assistive technology that its current
//   row has the focus: a column that only shows never takes the screen reader's focus.
// Screen readers see one item per row holding this list's own column (see ColumnAccessible).
class ColumnView : public QListView {
    Q_OBJECT

public:
    explicit ColumnView(QWidget* parent = nullptr);

    // Picks `row` as a person's gesture would; returns false for a disabled list or no such row.
    // Used by assistive technology.
    bool pick(int row);

    // Whether the current index moving from `previous` to `current` moves a screen reader's
    // focus: only in the list that has the keyboard focus, and only to another row. (The current
    // index also moves to another list's column of the same row when a pick made here is shown
    // in all the lists: the focus stays on the same item.)
    bool movesFocus(const QModelIndex& current, const QModelIndex& previous) const;
    // Tells assistive technology that this list's item of `row` has the focus.
    void reportFocusedRow(int row);

    // The first row shown at the top. Rows scroll one whole row at a time, so two columns of the
    // same rows with the same row area show the same rows when their top rows are equal.
    int topRow() const;
    void setTopRow(int row);
    // Keeps the rows to the top `height` pixels of the list's inside, leaving the rest blank, so
    // that a taller list shows exactly the rows of a shorter one beside it.
    void setRowAreaHeight(int height);

signals:
    // The person picked `row` with the mouse, the keyboard or assistive technology.
    void picked(int row);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;

private:
    enum class Repeat { Counts, Ignored };
    // Runs the base class's handling of one gesture and reports the row it selected, if any.
    // With Repeat::Ignored, selecting the row that was already selected is not reported.
    template <typename Handle> void asGesture(Repeat repeat, Handle handle);
    int selectedRow() const;
    // The row the keys move from: the selected row, else the current one, else -1.
    int anchorRow() const;

    bool takingFocus_ = false;
    bool inGesture_ = false;
    mutable int aimedRow_ = -1;
};

} // namespace tillwick::ui
