// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OneLineText.h"

#include <algorithm>

namespace tillwick {

namespace {

bool breaksLine(char16_t c) {
    return (c >= u'\n' && c <= u'\r') || c == u'\u0085' || c == u'\u2028' || c == u'\u2029';
}

bool needsChange(char16_t c) {
    return c == u'\0' || breaksLine(c);
}

// Appends the one-line form of `text` to `out`.
template <typename Out> void appendOneLine(QStringView text, Out&& out) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\0')
            continue;
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i; // CR LF is one line break
        out(breaksLine(c) ? u' ' : c);
    }
}

} // namespace

QString oneLineText(QString text) {
    // Every value a load reads comes through here, so the usual case, a text with nothing to
    // change, is one quick look at its characters (through the text's data, since a QString's own
    // iterators would detach a shared text first).
    const char16_t* const begin = QStringView(text).utf16();
    const char16_t* const end = begin + text.size();
    if (std::none_of(begin, end,
                     [](char16_t c) { return (c <= u'\r' || c >= u'\u0085') && needsChange(c); }))
        return text;
    QString result;
    result.reserve(text.size());
    appendOneLine(text, [&](char16_t c) { result.append(QChar(c)); });
    return result;
}

qsizetype oneLinePosition(QStringView text, qsizetype position) {
    qsizetype length = 0;
    appendOneLine(text.first(std::clamp<qsizetype>(position, 0, text.size())),
                  [&](char16_t) { ++length; });
    return length;
}

} // namespace tillwick
