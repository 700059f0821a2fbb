#pragma once

#include <QString>
#include <QVarLengthArray>

namespace tillwick::profile {

// How the bytes of a profile file are read as text. Files are written in UTF-8; a file that is
// not valid UTF-8 comes from an older program and is read as Windows-1252.
enum class Encoding { Utf8, Windows1252 };

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or code points past
// U+10FFFF).
bool isValidUtf8(const char* data, qsizetype size);

QString decode(const char* data, qsizetype size, Encoding encoding);

// Windows-1252 bytes as UTF-16, one unit per byte, into `out`.
void windows1252ToUtf16(const char* data, qsizetype size, char16_t* out);

// Appends `text` to `out` in `encoding`. False when the text cannot be written so (a broken
// surrogate pair, or a character Windows-1252 lacks); `out` is then unspecified.
template <qsizetype N>
bool encode(QStringView text, Encoding encoding, QVarLengthArray<char, N>& out);

bool isAscii(QStringView text);

// Bytes of a Windows-1252 file re-encoded as UTF-8.
QByteArray windows1252ToUtf8(const QByteArray& bytes);

namespace detail {
bool encodeInto(QStringView text, Encoding encoding, char* out, qsizetype& written);
}

template <qsizetype N>
bool encode(QStringView text, Encoding encoding, QVarLengthArray<char, N>& out) {
    const qsizetype start = out.size();
    out.resize(start + text.size() * 3);
    qsizetype written = 0;
    const bool ok = detail::encodeInto(text, encoding, out.data() + start, written);
    out.resize(start + written);
    return ok;
}

} // namespace tillwick::profile
