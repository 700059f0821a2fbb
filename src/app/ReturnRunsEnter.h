#pragma once

#include <QObject>

class QAbstractButton;
class QWidget;

namespace tillwick {

// Makes `enter` the default command of a window: Return or keypad Enter pressed in any of its
// controls that is not a button clicks `enter`. A focused button keeps Return for itself: it
// presses that button.
class ReturnRunsEnter : public QObject {
    Q_OBJECT

public:
    ReturnRunsEnter(QWidget* window, QAbstractButton* enter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* enter_;
};

} // namespace tillwick
