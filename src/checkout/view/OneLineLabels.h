#pragma once

class QWidget;

namespace tillwick {

// Labels only one line high show their text on that line: a text a little wider than its label
// is cut at the edge rather than wrapped onto a second line that the label cannot show.
void keepShortLabelsOnOneLine(QWidget* window);

} // namespace tillwick
