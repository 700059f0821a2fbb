// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Names.h"
#include "TextEncoding.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace tillwick::profile {

// A profile (INI) file held in memory as the lines it was read with, so that every line a write
// does not touch goes back to disk byte for byte: comments, blank lines, unknown sections and
// odd lines alike.
//
// Reading: lines end in CR LF, LF or CR. "[name]" opens a section; "key=value" gives a value of
// the section above it; a line starting with ";" or "#" is a comment. Names are matched without
// regard to the case of ASCII letters and the first section and first key of a name win. Blanks
// around names are ignored; a value is everything after the first "=", as it stands.
//
// Writing replaces a value in place, adds a missing key after the last key line of its section,
// or adds a missing section with its key at the end. Written lines end in CR LF and are UTF-8;
// a document read as Windows-1252 is turned into UTF-8 as a whole the first time a write needs a
// character beyond ASCII, so the file never mixes the two.
//
// Lookups and writes cost O(1) on average, so reading or writing n values costs O(n), whatever
// the names: sections are found through a NameIndex (hashed with a per-process seed), and
// directly when they are visited in the order of the file, as an inventory is; the keys of a
// section through a short chain, or an index of their own when the section has many.
class ProfileDocument {
public:
    // The longest section, key and value together, in characters, that a write accepts.
    static constexpr qsizetype MaxTextLength = qsizetype(1) << 26;
    // The most bytes a document reads, and the most its written lines may add up to.
    static constexpr qsizetype MaxBytes = (qsizetype(1) << 32) - 1;

    ProfileDocument() = default;

    // Reads a document from the bytes of a file (a longer one than MaxBytes is read as its first
    // MaxBytes). Any bytes are accepted.
    static ProfileDocument fromBytes(QByteArray bytes);
    // The same, but nothing when the bytes hold more than `maxLines` lines: reading stops there,
    // so such bytes cost no more memory than `maxLines` lines do.
    static std::optional<ProfileDocument> fromBytes(QByteArray bytes, qsizetype maxLines);

    // The value of `key` in `section`, or nothing when the section or the key is missing.
    std::optional<QString> value(QStringView section, QStringView key) const;

    // The values of several keys of one section, each as value() gives it, into `found` (as many
    // as there are keys). The section is found once and its keys are looked at once for all of
    // them, so reading a whole section costs about what reading one value does.
    void values(QStringView section, std::span<const QStringView> keys,
                std::span<std::optional<QString>> found) const;

    // Writes one value. Fails, changing nothing, when the text would not read back as written:
    // see isWritable().
    bool setValue(QStringView section, QStringView key, QStringView value);

    // Whether a write of these texts keeps the file's format: no line break or NUL anywhere, no
    // "]" in the section, no "=" in the key, no blanks around either name, a key that is not
    // empty and does not start like a section or a comment, and well-formed text.
    static bool isWritable(QStringView section, QStringView key, QStringView value);

    // Makes room for a document of `lines` lines and `writtenBytes` bytes of written lines, so
    // that a long run of writes does not grow it step by step. Only a hint.
    void reserve(qsizetype lines, qsizetype writtenBytes);

    QByteArray toBytes() const;

    // Hands the bytes of the document to `sink` in order, in as few pieces as the lines allow
    // (an unchanged file is one piece). Stops, returning false, when the sink does.
    bool forEachPiece(const std::function<bool(const char*, qsizetype)>& sink) const;

    Encoding encoding() const { return encoding_; }
    qsizetype lineCount() const { return static_cast<qsizetype>(lines_.size()); }

private:
    enum class Kind : quint8 { Other, Section, Key };

    // One line of the file. Its text and then its line break (0, 1 or 2 bytes) lie at `offset`
    // in the bytes read, or, for a line written since, in the written bytes.
    struct Line {
        quint32 offset = 0;
        int length = 0;
        int nameBegin = 0; // section or key name, from `offset`
        int nameLength = 0;
        int valueBegin = 0; // key lines: the first byte after "="
        int next = -1;      // the line that follows in the file
        int nextKey = -1;   // key lines: the next key line of the same section
        quint8 breakLength = 0;
        Kind kind = Kind::Other;
        bool written = false;
    };
    static_assert(sizeof(Line) == 32, "lines are many: keep them small");

    struct Section {
        int header = -1;
        int firstKey = -1;
        int lastKey = -1;
        int keyCount = 0;
        int keyIndex = -1; // in keyIndexes_, once it has more than ChainedKeys keys
        bool first = true; // the first section of its name: the one lookups find
    };

    // A section with up to this many keys is searched along its chain of key lines.
    static constexpr int ChainedKeys = 16;

    const char* text(const Line& line) const {
        return (line.written ? written_ : read_).constData() + line.offset;
    }
    const char* name(const Line& line) const { return text(line) + line.nameBegin; }
    bool isNamed(int index, const char* name, qsizetype size) const {
        const Line& line = lines_[static_cast<size_t>(index)];
        return sameName(this->name(line), line.nameLength, name, size);
    }
    int sectionHeader(int section) const { return sections_[static_cast<size_t>(section)].header; }

    // Splits the bytes into lines; false, with the document part read, past `maxLines` lines.
    bool parse(qsizetype maxLines);
    void classify(Line& line) const;
    int registerLine(int index, int section);
    int addSection(int header);
    void indexSections();
    void indexKey(int section, int index);
    void indexKeys(int section);
    int findSection(const char* name, qsizetype size) const;
    int sectionNamed(QStringView section) const;
    void rememberSection(QStringView section, int id) const;
    QString makeValue(QByteArrayView bytes) const;
    int findKey(int section, const char* name, qsizetype size) const;
    int appendLine(QByteArrayView text, Kind kind, qsizetype nameBegin, qsizetype nameLength);
    void rewriteLine(int index, QByteArrayView text);
    void writeText(Line& line, QByteArrayView text);
    void ensureLineBreak(int index);
    void linkAfter(int after, int index);
    void convertToUtf8();

    QByteArray read_;      // the file as read
    QByteArray written_;   // lines written since, each with its CR LF
    qsizetype prefix_ = 0; // a UTF-8 byte order mark before the first line
    std::vector<Line> lines_;
    std::vector<Section> sections_;
    NameIndex sectionIndex_; // the first section of each name
    // False while a file is read: its sections are indexed all at once when it has been.
    bool sectionsIndexed_ = true;
    std::vector<NameIndex> keyIndexes_; // the first key line of each name, of sections with many
    mutable int lastSection_ = -1;      // the section found last: the next is likely after it
    // The text and number of the section looked up last: the values of a row are read and
    // written one after the other, so its name is encoded and looked up only once.
    mutable QVarLengthArray<char16_t, 64> lastSectionText_;
    mutable int lastSectionId_ = -1;
    // The short values made last, to share: prices, quantities and codes repeat.
    mutable std::array<QString, 1024> shortValues_;
    int head_ = -1;
    int tail_ = -1;
    Encoding encoding_ = Encoding::Utf8;
};

} // namespace tillwick::profile
