// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UnreadableText.h"

#include <QCoreApplication>

namespace tillwick {

// Builds one sentence, choosing its case in this order: OutOfRange first, whatever the text; then
// a text blank after trimming, which is not quoted; otherwise the text is quoted. For example,
// "the tax percentage" and "8x" give: The tax percentage is "8x", which is not a number.
QString unreadableTextMessage(const QString& meaning, const QString& text, ReadError error,
                              const QString& hint) {
    // Only the first character is raised, so the meaning can start the sentence; an empty meaning
    // stays empty.
    QString subject = meaning;
    if (!subject.isEmpty())
        subject[0] = subject[0].toUpper();
    QString message;
    if (error == ReadError::OutOfRange)
        message = QCoreApplication::translate("tillwick::UnreadableText",
                                              "%1 is \"%2\", which is too large for the register.")
                      .arg(subject, text);
    else if (text.trimmed().isEmpty())
        message = QCoreApplication::translate("tillwick::UnreadableText",
                                              "%1 is empty; it must be a number.")
                      .arg(subject);
    else
        message = QCoreApplication::translate("tillwick::UnreadableText",
                                              "%1 is \"%2\", which is not a number.")
                      .arg(subject, text);
    // The hint follows after one space.
    if (!hint.isEmpty())
        message += u' ' + hint;
    return message;
}

} // namespace tillwick
