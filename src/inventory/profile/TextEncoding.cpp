// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextEncoding.h"

#include <QStringEncoder>
#include <algorithm>

namespace tillwick::profile {

namespace {

// Windows-1252 bytes 0x80 to 0x9F; the five bytes the code page leaves undefined map to the
// control characters of the same number, as Windows itself reads them. The other bytes are
// their Latin-1 characters.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool isCp1252High(char16_t c) {
    return c >= 0x80 && c < 0xA0;
}

} // namespace

QString decode(QByteArrayView bytes, Encoding encoding) {
    if (encoding == Encoding::Utf8)
        return QString::fromUtf8(bytes);
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        *out++ = QChar(isCp1252High(c) ? Cp1252High[c - 0x80] : char16_t(c));
    }
    return text;
}

bool encode(QStringView text, Encoding encoding, QVarLengthArray<char, 256>& out) {
    // Names and most values are ASCII, which both encodings spell the same way, byte for byte.
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char* o = out.data() + start;
    char16_t any = 0;
    for (const QChar c : text) {
        any |= c.unicode();
        *o++ = static_cast<char>(c.unicode());
    }
    if (any < 0x80)
        return true;
    if (encoding == Encoding::Utf8) {
        if (!text.isValidUtf16())
            return false;
        QStringEncoder encoder(QStringConverter::Utf8);
        out.resize(start + encoder.requiredSpace(text.size()));
        out.resize(encoder.appendToBuffer(out.data() + start, text) - out.data());
        return true;
    }
    o = out.data() + start;
    for (const QChar c : text) {
        char16_t u = c.unicode();
        if (u > 0xFF || isCp1252High(u)) {
            const char16_t* high = std::find(std::begin(Cp1252High), std::end(Cp1252High), u);
            if (high == std::end(Cp1252High))
                return false;
            u = static_cast<char16_t>(0x80 + (high - std::begin(Cp1252High)));
        }
        *o++ = static_cast<char>(u);
    }
    return true;
}

bool isAscii(QStringView text) {
    char16_t any = 0;
    for (const QChar c : text)
        any |= c.unicode();
    return any < 0x80;
}

} // namespace tillwick::profile
