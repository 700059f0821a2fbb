// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>
#include <QVarLengthArray>

namespace tillwick::profile {

// How the bytes of a profile file are read as text. Files are written in UTF-8; a file that is
// not valid UTF-8 comes from an older program and is read as Windows-1252.
enum class Encoding { Utf8, Windows1252 };

QString decode(QByteArrayView bytes, Encoding encoding);

// Appends `text` to `out` in `encoding`. False when the text cannot be written so (a broken
// surrogate pair, or a character Windows-1252 lacks); `out` is then unspecified.
bool encode(QStringView text, Encoding encoding, QVarLengthArray<char, 256>& out);

bool isAscii(QStringView text);

} // namespace tillwick::profile
