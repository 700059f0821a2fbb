#pragma once

#include <QWidget>

class QLabel;
class QListView;
class QPushButton;

namespace tillwick {

class Change;
class Interaction;

// The change window: the amount paid less the final tender, the change and the bills and coins
// to hand back. It is filled once, when it opens, and does not follow later changes. OK and the
// close box close it; Return and Escape do not.
class ChangeWindow : public QWidget {
    Q_OBJECT

public:
    // `paidText` and `tenderText` are shown as given ("$ 20", "$ 12.34").
    ChangeWindow(const QString& paidText, const QString& tenderText, const Change& change,
                 Interaction& interaction, QWidget* parent = nullptr);

    // The controls, named as in the layout (also their objectNames).
    QLabel* Label1;
    QLabel* lblPaid;
    QLabel* Label2;
    QLabel* lblTotal;
    QLabel* lblOpt;
    QLabel* lblChange;
    QLabel* Label3;
    QListView* lstChange;
    QPushButton* cmdok;
    QWidget* Line1;
    QWidget* Line2;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace tillwick
