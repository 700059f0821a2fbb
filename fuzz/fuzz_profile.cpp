// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for the profile-file layer: reading any bytes, and writing any texts into
// what was read.
//
// The input is a file followed by writes. Every read file must give back its own bytes; every
// write must either be refused and change nothing, or read back as written, from the document
// and from its bytes read again, without disturbing the values written before it.

#include "profile/ProfileDocument.h"

#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <map>

using tillwick::profile::ProfileDocument;

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

QString text(FuzzedDataProvider& in) {
    const std::string bytes = in.ConsumeRandomLengthString(48);
    switch (in.ConsumeIntegral<quint8>() % 3) {
    case 0:
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    case 1:
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    default: // any UTF-16, broken surrogates included
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.data()),
                                  static_cast<qsizetype>(bytes.size() / 2));
    }
}

QString folded(const QString& name) {
    QString result = name;
    for (QChar& c : result)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() | 0x20);
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string file = in.ConsumeRandomLengthString(size);
    const QByteArray bytes(file.data(), static_cast<qsizetype>(file.size()));
    ProfileDocument document = ProfileDocument::fromBytes(bytes);
    check(document.toBytes() == bytes);

    if (in.ConsumeBool())
        document.reserve(in.ConsumeIntegralInRange<qsizetype>(0, 4096),
                         in.ConsumeIntegralInRange<qsizetype>(0, 1 << 16));
    std::map<std::pair<QString, QString>, std::pair<QString, QString>>
        written; // folded → as written
    for (int writes = 0; in.remaining_bytes() > 0 && writes < 64; ++writes) {
        const QString section = text(in);
        const QString key = text(in);
        const QString value = text(in);
        (void)document.value(section, key);

        const QByteArray before = document.toBytes();
        const bool accepted = document.setValue(section, key, value);
        check(accepted == ProfileDocument::isWritable(section, key, value));
        if (!accepted) {
            check(document.toBytes() == before);
            continue;
        }
        written[{folded(section), folded(key)}] = {section + QChar(u'\n') + key, value};

        const QByteArray after = document.toBytes();
        const ProfileDocument reread = ProfileDocument::fromBytes(after);
        check(reread.toBytes() == after);
        for (const auto& [names, entry] : written) {
            const qsizetype split = entry.first.indexOf(u'\n');
            const QString writtenSection = entry.first.left(split);
            const QString writtenKey = entry.first.mid(split + 1);
            check(document.value(writtenSection, writtenKey) ==
                  std::optional<QString>(entry.second));
            check(reread.value(writtenSection, writtenKey) == std::optional<QString>(entry.second));
        }
    }
    return 0;
}
