#include "ReturnRunsEnter.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

namespace tillwick {

ReturnRunsEnter::ReturnRunsEnter(QWidget* window, QAbstractButton* enter) : QObject(window), enter_(enter) {
    for (QWidget* control : window->findChildren<QWidget*>())
        if (!qobject_cast<QAbstractButton*>(control))
            control->installEventFilter(this);
}

bool ReturnRunsEnter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            enter_->click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tillwick
