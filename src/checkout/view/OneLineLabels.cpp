/*
 * Turns word wrap off for a window's direct child labels less than two text lines high.
 */
#include "OneLineLabels.h"

#include <QLabel>

namespace tillwick {

void keepShortLabelsOnOneLine(QWidget* window) {
    for (QLabel* label : window->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->height() < 2 * label->fontMetrics().lineSpacing())
            label->setWordWrap(false);
}

} // namespace tillwick
