#pragma once

class QLineEdit;

namespace tillwick::ui {

// Makes a read-only figure box (a total) tell assistive technology its new value whenever the
// program changes it, not only when it has the focus.
void announceValueChanges(QLineEdit* box);

} // namespace tillwick::ui
