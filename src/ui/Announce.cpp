#include "Announce.h"

#include <QAccessible>
#include <QLineEdit>

namespace tillwick::ui {

void announceValueChanges(QLineEdit* box) {
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
        QAccessibleValueChangeEvent event(box, text);
        QAccessible::updateAccessibility(&event);
    });
}

} // namespace tillwick::ui
