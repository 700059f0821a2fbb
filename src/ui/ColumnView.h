#pragma once

#include <QListView>

namespace tillwick::ui {

// A list that shows one column of a table model beside lists showing the other columns of the
// same rows (see ColumnGroup). It reports what the person does as picks of a row:
// - getting the keyboard focus picks nothing and makes no row current;
// - a click or Space on a row picks it, also when it is the selected row;
// - no gesture unselects the selected row: Ctrl+click and Ctrl+Space pick it like a plain click.
// Screen readers see one item per row holding this list's own column (see ColumnAccessible).
class ColumnView : public QListView {
    Q_OBJECT

public:
    explicit ColumnView(QWidget* parent = nullptr);

    // Picks `row` as a person's gesture would; returns false for a disabled list or no such row.
    // Used by assistive technology.
    bool pick(int row);

signals:
    // The person picked `row` with the mouse, the keyboard or assistive technology.
    void picked(int row);

protected:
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

    bool takingFocus_ = false;
    bool inGesture_ = false;
    mutable int aimedRow_ = -1;
};

} // namespace tillwick::ui
