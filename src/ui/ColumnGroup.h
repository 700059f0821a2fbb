// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <vector>

class QAbstractItemModel;
class QItemSelectionModel;

namespace tillwick::ui {

class ColumnView;

// Side-by-side list views that show the columns of one table model as one list: they share
// a selection model, so a row is always marked in all of them. They show the same rows on the
// same lines: every column keeps its rows to the height of the lowest one, and they scroll
// together by their top row. The views are ColumnViews, so only the person's gestures count as
// picks (see ColumnView).
class ColumnGroup : public QObject {
    Q_OBJECT

public:
    ColumnGroup(QAbstractItemModel* model, std::vector<ColumnView*> views, QObject* parent);

    // Marks `row` (-1: none) in every column without reporting it as a pick.
    void showSelectedRow(int row);
    QItemSelectionModel* selectionModel() const { return selection_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The person picked a row, with the mouse, the keyboard or assistive technology; also the
    // row already selected.
    void rowPicked(int row);

private:
    // Gives every column the row area of the lowest one.
    void matchRowAreas();
    // Brings the other columns to the top row of `source`.
    void followTopRow(ColumnView* source);

    QAbstractItemModel* model_;
    std::vector<ColumnView*> views_;
    QItemSelectionModel* selection_;
    bool following_ = false;
};

} // namespace tillwick::ui
