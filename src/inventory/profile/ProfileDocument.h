#pragma once

#include "NameIndex.h"
#include "TextEncoding.h"

#include <QByteArray>
#include <QString>
#include <optional>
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
// Lookups and writes cost O(1) on average, so reading or writing n values costs O(n).
class ProfileDocument {
public:
    // The longest section, key and value, in bytes, that a write accepts.
    static constexpr qsizetype MaxTextBytes = qsizetype(1) << 28;

    ProfileDocument() = default;

    // Reads a document from the bytes of a file (at most 1 GiB). Any bytes are accepted.
    static ProfileDocument fromBytes(QByteArray bytes);

    // The value of `key` in `section`, or nothing when the section or the key is missing.
    std::optional<QString> value(QStringView section, QStringView key) const;

    // Writes one value. Fails, changing nothing, when the text would not read back as written:
    // see isWritable().
    bool setValue(QStringView section, QStringView key, QStringView value);

    // Whether a write of these texts keeps the file's format: no line break or NUL anywhere, no
    // "]" in the section, no "=" in the key, no blanks around either name, a key that is not
    // empty and does not start like a section or a comment, and well-formed text.
    static bool isWritable(QStringView section, QStringView key, QStringView value);

    QByteArray toBytes() const;

    Encoding encoding() const { return encoding_; }
    qsizetype lineCount() const { return static_cast<qsizetype>(lines_.size()); }

private:
    enum class Kind : quint8 { Other, Section, Key };

    // One line of the file. Its text and then its line break (0, 1 or 2 bytes) lie at `offset`
    // in buffer_: the bytes read, or, for a line written since, bytes appended to the buffer.
    struct Line {
        qsizetype offset = 0;
        int length = 0;
        int nameBegin = 0; // section or key name, from `offset`
        int nameLength = 0;
        int valueBegin = 0; // key lines: the first byte after "="
        int section = -1;   // the section the line lies in; -1 above the first one
        int next = -1;      // the line that follows in the file
        quint8 breakLength = 0;
        Kind kind = Kind::Other;
    };

    struct Section {
        int header = -1;
        int lastKey = -1;
        bool first = true; // the first section of its name: the one lookups find
    };

    void parse();
    void classify(Line& line) const;
    void addLine(Line line);
    void registerLine(int index, int section);
    int findSection(const char* name, qsizetype size) const;
    int findKey(int section, const char* name, qsizetype size) const;
    int appendLine(QByteArrayView text);
    void rewriteLine(int index, QByteArrayView text);
    void ensureLineBreak(int index);
    void linkAfter(int after, int index);
    void convertToUtf8();

    QByteArray buffer_;
    qsizetype prefix_ = 0; // a UTF-8 byte order mark before the first line
    std::vector<Line> lines_;
    std::vector<Section> sections_;
    NameIndex sectionIndex_; // first section of each name
    NameIndex keyIndex_;     // first key of each name in the first sections
    int head_ = -1;
    int tail_ = -1;
    Encoding encoding_ = Encoding::Utf8;
};

} // namespace tillwick::profile
