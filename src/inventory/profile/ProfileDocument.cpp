// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProfileDocument.h"

#include <algorithm>
#include <cstring>
#include <limits>
#if defined(__SSE2__) && !defined(TILLWICK_PORTABLE)
#include <emmintrin.h>
#endif

namespace tillwick::profile {

namespace {

constexpr char Bom[] = "\xEF\xBB\xBF";

inline bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
inline bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

using Text = QVarLengthArray<char, 256>;

// True when a text that is to be written holds no line break, no NUL, no `forbidden` character
// and no broken surrogate pair. One look at each character clears the usual text, which holds
// no control character, no `forbidden` and no surrogate at all.
bool isClean(QStringView text, char16_t forbidden) {
    int unusual = 0;
    for (const QChar c : text)
        unusual |= int(c.unicode() < 0x20) | int(c.unicode() == forbidden) | int(c.isSurrogate());
    if (!unusual)
        return true;
    for (const QChar c : text)
        if (c == u'\r' || c == u'\n' || c == u'\0' || c == forbidden)
            return false;
    return text.isValidUtf16();
}

bool isCleanName(QStringView text, char16_t forbidden) {
    return isClean(text, forbidden) && (text.isEmpty() || (!isBlank(text.front().unicode()) &&
                                                           !isBlank(text.back().unicode())));
}

// The first CR or LF from `p` on, or `end`. Lines are short, so this looks at sixteen bytes at a
// time where it can rather than calling a search for each of the two.
const char* findLineBreak(const char* p, const char* end) {
#if defined(__SSE2__) && !defined(TILLWICK_PORTABLE)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    while (end - p >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int found =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf)));
        if (found != 0)
            return p + __builtin_ctz(static_cast<unsigned>(found));
        p += 16;
    }
#endif
    while (p < end && *p != '\r' && *p != '\n')
        ++p;
    return p;
}

// The first `c` in [p, end), or `end`: names and values are short.
const char* findByte(const char* p, const char* end, char c) {
    while (p < end && *p != c)
        ++p;
    return p;
}

} // namespace

ProfileDocument ProfileDocument::fromBytes(QByteArray bytes) {
    return *fromBytes(std::move(bytes), std::numeric_limits<qsizetype>::max());
}

std::optional<ProfileDocument> ProfileDocument::fromBytes(QByteArray bytes, qsizetype maxLines) {
    ProfileDocument document;
    document.read_ = std::move(bytes);
    if (document.read_.size() > MaxBytes)
        document.read_.truncate(MaxBytes);
    if (!document.parse(maxLines))
        return std::nullopt;
    return document;
}

bool ProfileDocument::parse(qsizetype maxLines) {
    const char* data = read_.constData();
    const qsizetype size = read_.size();
    encoding_ = read_.isValidUtf8() ? Encoding::Utf8 : Encoding::Windows1252;
    // A UTF-8 byte order mark is never text, whatever the rest of the file turns out to be: read
    // as Windows-1252 it would make a first "[Section]" line unreadable until the file became
    // valid UTF-8, and the same name would then mean two different sections.
    prefix_ = read_.startsWith(Bom) ? 3 : 0;

    // Room for the lines and sections, reckoned from how many the first 64 KiB hold and an
    // eighth more, but never more than lines of eight bytes would need (a file need not go on as
    // it starts). Growing costs a copy, and room far beyond the need is a block that the C
    // library maps afresh for each file, so each page the lines touch is a new one. A large file
    // has its lines counted instead.
    constexpr qsizetype CountAbove = qsizetype(32) << 20;
    const char* const from = data + prefix_;
    const qsizetype body = size - prefix_;
    const qsizetype sample = std::min<qsizetype>(body, 64 * 1024);
    auto reckon = [&](char c, qsizetype bytesEach) {
        const qsizetype seen = std::count(from, from + sample, c) + 1;
        const qsizetype whole = sample == 0 ? 1 : seen * body / sample;
        return std::min(whole + whole / 8, body / bytesEach) + 16;
    };
    const qsizetype lines =
        body > CountAbove ? std::count(from, from + body, '\n') + 1 : reckon('\n', 8);
    lines_.reserve(static_cast<size_t>(std::min(lines, maxLines)));
    sections_.reserve(static_cast<size_t>(std::min(reckon('[', 64), maxLines)));

    // Each line ends at the first CR or LF; a CR directly followed by LF is one break. The
    // sections are indexed once all are read.
    sectionsIndexed_ = false;
    qsizetype pos = prefix_;
    int section = -1;
    while (pos < size) {
        if (static_cast<qsizetype>(lines_.size()) == maxLines)
            return false;
        Line line;
        line.offset = static_cast<quint32>(pos);
        const qsizetype end = findLineBreak(data + pos, data + size) - data;
        if (end == size)
            line.breakLength = 0;
        else if (data[end] == '\r' && end + 1 < size && data[end + 1] == '\n')
            line.breakLength = 2;
        else
            line.breakLength = 1;
        line.length = static_cast<int>(end - pos);
        classify(line);
        const int index = static_cast<int>(lines_.size());
        lines_.push_back(line);
        linkAfter(tail_, index);
        section = registerLine(index, section);
        pos = end + line.breakLength;
    }
    indexSections();
    return true;
}

void ProfileDocument::classify(Line& line) const {
    const char* text = this->text(line);
    int begin = 0;
    int end = line.length;
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    line.kind = Kind::Other;
    if (begin == end || text[begin] == ';' || text[begin] == '#')
        return;
    if (text[begin] == '[') {
        int nameBegin = begin + 1;
        int nameEnd = static_cast<int>(findByte(text + nameBegin, text + end, ']') - text);
        while (nameBegin < nameEnd && isBlank(text[nameBegin]))
            ++nameBegin;
        while (nameEnd > nameBegin && isBlank(text[nameEnd - 1]))
            --nameEnd;
        line.kind = Kind::Section;
        line.nameBegin = nameBegin;
        line.nameLength = nameEnd - nameBegin;
        return;
    }
    const int at = static_cast<int>(findByte(text + begin, text + end, '=') - text);
    if (at == end)
        return;
    int nameEnd = at;
    while (nameEnd > begin && isBlank(text[nameEnd - 1]))
        --nameEnd;
    if (nameEnd == begin)
        return;
    line.kind = Kind::Key;
    line.nameBegin = begin;
    line.nameLength = nameEnd - begin;
    line.valueBegin = at + 1;
}

// Records a line, lying in the given section, in the indexes. A section line opens a new
// section; the section that the next line lies in is returned.
int ProfileDocument::registerLine(int index, int section) {
    const Line& line = lines_[static_cast<size_t>(index)];
    if (line.kind == Kind::Section)
        return addSection(index);
    if (line.kind != Kind::Key || section < 0)
        return section;
    Section& owner = sections_[static_cast<size_t>(section)];
    if (owner.lastKey >= 0)
        lines_[static_cast<size_t>(owner.lastKey)].nextKey = index;
    else
        owner.firstKey = index;
    owner.lastKey = index;
    ++owner.keyCount;
    if (owner.keyIndex >= 0)
        indexKey(section, index);
    else if (owner.keyCount > ChainedKeys)
        indexKeys(section);
    return section;
}

// A new section under the given header line, indexed at once; a section of the same name before
// it keeps the name.
int ProfileDocument::addSection(int header) {
    const int id = static_cast<int>(sections_.size());
    sections_.push_back({header, -1, -1, 0, -1, true});
    if (sectionsIndexed_) {
        const Line& line = lines_[static_cast<size_t>(header)];
        sections_.back().first =
            sectionIndex_.insert(nameHash(name(line), line.nameLength), id, [&](int other) {
                return isNamed(sectionHeader(other), name(line), line.nameLength);
            });
    }
    return id;
}

// Indexes the sections read, all at once.
void ProfileDocument::indexSections() {
    const std::vector<bool> first = sectionIndex_.insertAll(
        static_cast<int>(sections_.size()),
        [&](int id) {
            const Line& header = lines_[static_cast<size_t>(sectionHeader(id))];
            return nameHash(name(header), header.nameLength);
        },
        [&](int id, int other) {
            const Line& header = lines_[static_cast<size_t>(sectionHeader(other))];
            return isNamed(sectionHeader(id), name(header), header.nameLength);
        });
    for (size_t id = 0; id < sections_.size(); ++id)
        sections_[id].first = first[id];
    sectionsIndexed_ = true;
}

// Indexes a key line of a section with many keys, unless a key of its name came before it.
void ProfileDocument::indexKey(int section, int index) {
    const Line& line = lines_[static_cast<size_t>(index)];
    keyIndexes_[static_cast<size_t>(sections_[static_cast<size_t>(section)].keyIndex)].insert(
        nameHash(name(line), line.nameLength), index,
        [&](int other) { return isNamed(other, name(line), line.nameLength); });
}

// Indexes the keys of a section that has come to have many.
void ProfileDocument::indexKeys(int section) {
    Section& owner = sections_[static_cast<size_t>(section)];
    owner.keyIndex = static_cast<int>(keyIndexes_.size());
    keyIndexes_.emplace_back().reserve(2 * ChainedKeys);
    for (int i = owner.firstKey; i >= 0; i = lines_[static_cast<size_t>(i)].nextKey)
        indexKey(section, i);
}

int ProfileDocument::findSection(const char* sectionName, qsizetype size) const {
    // Read or written in the order of the file, the section is the one after the last one found,
    // or that one again.
    const int count = static_cast<int>(sections_.size());
    for (int id : {lastSection_ + 1, lastSection_}) {
        if (id < 0 || id >= count || !sections_[static_cast<size_t>(id)].first)
            continue;
        const Line& header = lines_[static_cast<size_t>(sections_[static_cast<size_t>(id)].header)];
        if (sameName(name(header), header.nameLength, sectionName, size)) {
            lastSection_ = id;
            return id;
        }
    }
    const int found = sectionIndex_.find(nameHash(sectionName, size), [&](int id) {
        return isNamed(sectionHeader(id), sectionName, size);
    });
    if (found >= 0)
        lastSection_ = found;
    return found;
}

int ProfileDocument::findKey(int section, const char* keyName, qsizetype size) const {
    const Section& owner = sections_[static_cast<size_t>(section)];
    if (owner.keyIndex >= 0)
        return keyIndexes_[static_cast<size_t>(owner.keyIndex)].find(
            nameHash(keyName, size), [&](int line) { return isNamed(line, keyName, size); });
    for (int i = owner.firstKey; i >= 0; i = lines_[static_cast<size_t>(i)].nextKey) {
        const Line& line = lines_[static_cast<size_t>(i)];
        if (sameName(name(line), line.nameLength, keyName, size))
            return i;
    }
    return -1;
}

int ProfileDocument::sectionNamed(QStringView section) const {
    if (lastSectionId_ >= 0 && lastSectionText_.size() == section.size() &&
        std::equal(section.utf16(), section.utf16() + section.size(), lastSectionText_.constData()))
        return lastSectionId_;
    Text bytes;
    if (!encode(section, encoding_, bytes))
        return -1; // no name in this file can be spelt so
    const int id = findSection(bytes.constData(), bytes.size());
    if (id >= 0)
        rememberSection(section, id);
    return id;
}

void ProfileDocument::rememberSection(QStringView section, int id) const {
    lastSectionText_.resize(section.size());
    std::copy(section.utf16(), section.utf16() + section.size(), lastSectionText_.data());
    lastSectionId_ = id;
}

std::optional<QString> ProfileDocument::value(QStringView section, QStringView key) const {
    std::optional<QString> found;
    values(section, {&key, 1}, {&found, 1});
    return found;
}

void ProfileDocument::values(QStringView section, std::span<const QStringView> keys,
                             std::span<std::optional<QString>> found) const {
    Q_ASSERT(found.size() == keys.size());
    for (std::optional<QString>& value : found)
        value.reset();
    const int id = sectionNamed(section);
    if (id < 0)
        return;
    // Every key's bytes, one after another; a key that no name in this file can spell is looked
    // for no further.
    Text bytes;
    QVarLengthArray<qsizetype, 8> ends;
    QVarLengthArray<int, 8> lineOf;
    qsizetype wanted = 0;
    for (const QStringView key : keys) {
        const bool spelt = encode(key, encoding_, bytes);
        ends.append(bytes.size());
        lineOf.append(spelt ? -1 : -2);
        wanted += spelt;
    }
    auto keyAt = [&](qsizetype k) {
        const qsizetype begin = k == 0 ? 0 : ends[k - 1];
        return QByteArrayView(bytes.constData() + begin, ends[k] - begin);
    };
    const Section& owner = sections_[static_cast<size_t>(id)];
    if (owner.keyIndex >= 0) {
        for (qsizetype k = 0; k < lineOf.size(); ++k)
            if (lineOf[k] == -1)
                lineOf[k] = findKey(id, keyAt(k).data(), keyAt(k).size());
    } else {
        // One walk along the section's keys; the first line of a name is the one that counts.
        for (int i = owner.firstKey; i >= 0 && wanted > 0;
             i = lines_[static_cast<size_t>(i)].nextKey) {
            const Line& line = lines_[static_cast<size_t>(i)];
            for (qsizetype k = 0; k < lineOf.size(); ++k) {
                if (lineOf[k] != -1)
                    continue;
                const QByteArrayView key = keyAt(k);
                if (sameName(name(line), line.nameLength, key.data(), key.size())) {
                    lineOf[k] = i;
                    --wanted;
                }
            }
        }
    }
    for (qsizetype k = 0; k < lineOf.size(); ++k) {
        if (lineOf[k] < 0)
            continue;
        const Line& line = lines_[static_cast<size_t>(lineOf[k])];
        found[static_cast<size_t>(k)] =
            makeValue(QByteArrayView(text(line) + line.valueBegin, line.length - line.valueBegin));
    }
}

// Short ASCII values are made once and shared while they repeat.
QString ProfileDocument::makeValue(QByteArrayView bytes) const {
    constexpr qsizetype Short = 12;
    if (bytes.isEmpty() || bytes.size() > Short)
        return decode(bytes, encoding_);
    size_t hash = 0;
    unsigned char any = 0;
    for (const char c : bytes) {
        hash = hash * 31 + static_cast<unsigned char>(c);
        any |= static_cast<unsigned char>(c);
    }
    if (any >= 0x80)
        return decode(bytes, encoding_);
    QString& shared = shortValues_[hash % shortValues_.size()];
    if (shared.size() != bytes.size() || shared != QLatin1StringView(bytes))
        shared = QString::fromLatin1(bytes);
    return shared;
}

bool ProfileDocument::isWritable(QStringView section, QStringView key, QStringView value) {
    if (section.size() + key.size() + value.size() > MaxTextLength)
        return false;
    if (key.isEmpty() || key.front() == u'[' || key.front() == u';' || key.front() == u'#')
        return false;
    return isCleanName(section, u']') && isCleanName(key, u'=') && isClean(value, u'\0');
}

bool ProfileDocument::setValue(QStringView section, QStringView key, QStringView value) {
    if (!isWritable(section, key, value))
        return false;
    // A Windows-1252 file becomes UTF-8 as a whole, first, when a text is beyond ASCII: its ASCII
    // bytes stay the same.
    if (encoding_ == Encoding::Windows1252 && !(isAscii(section) && isAscii(key) && isAscii(value)))
        convertToUtf8();
    Text keyValue; // "key=value": the line a new key gets
    encode(key, encoding_, keyValue);
    const qsizetype keySize = keyValue.size();
    keyValue.append('=');
    encode(value, encoding_, keyValue);
    const QByteArrayView valueBytes(keyValue.constData() + keySize + 1,
                                    keyValue.size() - keySize - 1);

    // Bytes a line needs when it must get a break before another line can follow it.
    auto breakNeeds = [&](int index) -> qsizetype {
        const Line& line = lines_[static_cast<size_t>(index)];
        return line.breakLength == 0 ? line.length + 2 : 0;
    };
    auto fits = [&](qsizetype bytes) { return written_.size() + bytes <= MaxBytes; };

    const int id = sectionNamed(section);
    if (id < 0) {
        Text sectionBytes;
        encode(section, encoding_, sectionBytes);
        if (!fits((tail_ >= 0 ? breakNeeds(tail_) : 0) + sectionBytes.size() + keyValue.size() + 6))
            return false;
        if (tail_ >= 0)
            ensureLineBreak(tail_);
        Text header;
        header.append('[');
        header.append(sectionBytes.constData(), sectionBytes.size());
        header.append(']');
        const int headerLine = appendLine(QByteArrayView(header.constData(), header.size()),
                                          Kind::Section, 1, sectionBytes.size());
        linkAfter(tail_, headerLine);
        lastSection_ = registerLine(headerLine, -1);
        rememberSection(section, lastSection_);
        const int keyLine = appendLine(QByteArrayView(keyValue.constData(), keyValue.size()),
                                       Kind::Key, 0, keySize);
        linkAfter(headerLine, keyLine);
        registerLine(keyLine, lastSection_);
        return true;
    }

    const int index = findKey(id, keyValue.constData(), keySize);
    if (index >= 0) {
        const Line& line = lines_[static_cast<size_t>(index)];
        const QByteArrayView current(text(line) + line.valueBegin, line.length - line.valueBegin);
        if (current == valueBytes)
            return true; // the line already says so: leave its bytes alone
        if (!fits(line.valueBegin + valueBytes.size() + 2))
            return false;
        QByteArray replaced(text(line), line.valueBegin);
        replaced.append(valueBytes);
        rewriteLine(index, replaced);
        return true;
    }

    Section& owner = sections_[static_cast<size_t>(id)];
    const int after = owner.lastKey >= 0 ? owner.lastKey : owner.header;
    if (!fits(breakNeeds(after) + keyValue.size() + 2))
        return false;
    ensureLineBreak(after);
    const int keyLine =
        appendLine(QByteArrayView(keyValue.constData(), keyValue.size()), Kind::Key, 0, keySize);
    linkAfter(after, keyLine);
    registerLine(keyLine, id);
    return true;
}

void ProfileDocument::reserve(qsizetype lines, qsizetype writtenBytes) {
    if (lines > lineCount()) {
        lines_.reserve(static_cast<size_t>(lines));
        sections_.reserve(static_cast<size_t>(lines) / 2);
        sectionIndex_.reserve(lines / 4);
    }
    if (writtenBytes > written_.capacity() && writtenBytes <= MaxBytes)
        written_.reserve(writtenBytes);
}

// A new line, not yet linked into the file: its text and CR LF go at the end of the written
// bytes.
int ProfileDocument::appendLine(QByteArrayView text, Kind kind, qsizetype nameBegin,
                                qsizetype nameLength) {
    Line line;
    writeText(line, text);
    // The line was spelt from names without blanks around them, so it reads as it was made.
    line.kind = kind;
    line.nameBegin = static_cast<int>(nameBegin);
    line.nameLength = static_cast<int>(nameLength);
    line.valueBegin = kind == Kind::Key ? static_cast<int>(nameBegin + nameLength + 1) : 0;
#ifndef QT_NO_DEBUG
    Line read = line;
    classify(read);
    Q_ASSERT(read.kind == line.kind && read.nameBegin == line.nameBegin &&
             read.nameLength == line.nameLength && read.valueBegin == line.valueBegin);
#endif
    lines_.push_back(line);
    return static_cast<int>(lines_.size()) - 1;
}

// Gives a line new text ending in CR LF. The text keeps the line's name where it was, so the
// indexes stay right.
void ProfileDocument::rewriteLine(int index, QByteArrayView text) {
    writeText(lines_[static_cast<size_t>(index)], text);
}

// Points a line at `text` with a CR LF after it, kept with the other written lines.
void ProfileDocument::writeText(Line& line, QByteArrayView text) {
    line.offset = static_cast<quint32>(written_.size());
    line.length = static_cast<int>(text.size());
    line.breakLength = 2;
    line.written = true;
    const qsizetype at = written_.size();
    written_.resize(at + text.size() + 2);
    char* out = written_.data() + at;
    std::memcpy(out, text.data(), static_cast<size_t>(text.size()));
    out[text.size()] = '\r';
    out[text.size() + 1] = '\n';
}

void ProfileDocument::ensureLineBreak(int index) {
    const Line& line = lines_[static_cast<size_t>(index)];
    if (line.breakLength == 0)
        rewriteLine(index, QByteArray(text(line), line.length));
}

void ProfileDocument::linkAfter(int after, int index) {
    Line& line = lines_[static_cast<size_t>(index)];
    if (after < 0) {
        line.next = head_;
        head_ = index;
    } else {
        line.next = lines_[static_cast<size_t>(after)].next;
        lines_[static_cast<size_t>(after)].next = index;
    }
    if (tail_ == after)
        tail_ = index;
}

void ProfileDocument::convertToUtf8() {
    const QByteArray bytes = toBytes();
    *this = fromBytes(bytes.first(prefix_) +
                      decode(bytes.sliced(prefix_), Encoding::Windows1252).toUtf8());
}

QByteArray ProfileDocument::toBytes() const {
    QByteArray out;
    out.reserve(read_.size() + written_.size());
    forEachPiece([&](const char* data, qsizetype size) {
        out.append(data, size);
        return true;
    });
    return out;
}

bool ProfileDocument::forEachPiece(const std::function<bool(const char*, qsizetype)>& sink) const {
    // Lines that follow each other in the same bytes as in the file go out in one piece.
    const char* piece = read_.constData();
    qsizetype start = 0;
    qsizetype end = prefix_;
    for (int i = head_; i >= 0; i = lines_[static_cast<size_t>(i)].next) {
        const Line& line = lines_[static_cast<size_t>(i)];
        const char* bytes = (line.written ? written_ : read_).constData();
        if (bytes != piece || line.offset != end) {
            if (end > start && !sink(piece + start, end - start))
                return false;
            piece = bytes;
            start = line.offset;
        }
        end = qsizetype(line.offset) + line.length + line.breakLength;
    }
    return end == start || sink(piece + start, end - start);
}

} // namespace tillwick::profile
