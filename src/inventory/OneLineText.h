// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tillwick {

// A text as one line of the inventory file can hold it: each line break (CR LF, CR, LF, vertical
// tab, form feed, and the Unicode next-line, line and paragraph separators) becomes one blank,
// and NUL characters are removed. "Big\r\nCake" becomes "Big Cake". A text that needs no change
// comes back as it was, without a copy.
QString oneLineText(QString text);

// Where `position` in `text` lands in oneLineText(text).
qsizetype oneLinePosition(QStringView text, qsizetype position);

} // namespace tillwick
