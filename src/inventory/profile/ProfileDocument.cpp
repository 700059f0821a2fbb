#include "ProfileDocument.h"

#include <algorithm>
#include <cstring>

namespace tillwick::profile {

namespace {

constexpr char Bom[] = "\xEF\xBB\xBF";

inline bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
inline bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

bool hasBreakOrNul(QStringView text) {
    for (QChar c : text)
        if (c == u'\r' || c == u'\n' || c == u'\0')
            return true;
    return false;
}

bool blankAtEdge(QStringView text) {
    return !text.isEmpty() && (isBlank(text.front()) || isBlank(text.back()));
}

using Text = QVarLengthArray<char, 256>;

} // namespace

ProfileDocument ProfileDocument::fromBytes(QByteArray bytes) {
    ProfileDocument document;
    document.buffer_ = std::move(bytes);
    document.parse();
    return document;
}

void ProfileDocument::parse() {
    const char* data = buffer_.constData();
    const qsizetype size = buffer_.size();
    encoding_ = isValidUtf8(data, size) ? Encoding::Utf8 : Encoding::Windows1252;
    prefix_ = (encoding_ == Encoding::Utf8 && buffer_.startsWith(Bom)) ? 3 : 0;

    const auto lineFeeds = std::count(data, data + size, '\n');
    lines_.reserve(static_cast<size_t>(lineFeeds) + 1);
    keyIndex_.reserve(lineFeeds + 1);

    // Each line ends at the first CR or LF; a CR directly followed by LF is one break. The
    // next LF is remembered, so files broken by CR alone are read in one pass as well.
    qsizetype nextLineFeed = -1;
    qsizetype pos = prefix_;
    while (pos < size) {
        if (nextLineFeed < pos) {
            const void* lf = std::memchr(data + pos, '\n', static_cast<size_t>(size - pos));
            nextLineFeed = lf ? static_cast<const char*>(lf) - data : size;
        }
        Line line;
        line.offset = pos;
        qsizetype end;
        const void* cr = std::memchr(data + pos, '\r', static_cast<size_t>(nextLineFeed - pos));
        if (cr) {
            end = static_cast<const char*>(cr) - data;
            line.breakLength = (end + 1 == nextLineFeed && nextLineFeed < size) ? 2 : 1;
        } else if (nextLineFeed < size) {
            end = nextLineFeed;
            line.breakLength = 1;
        } else {
            end = size;
        }
        line.length = static_cast<int>(end - pos);
        classify(line);
        addLine(line);
        pos = end + line.breakLength;
    }
}

void ProfileDocument::classify(Line& line) const {
    const char* text = buffer_.constData() + line.offset;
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
        const void* close =
            std::memchr(text + nameBegin, ']', static_cast<size_t>(end - nameBegin));
        int nameEnd = close ? static_cast<int>(static_cast<const char*>(close) - text) : end;
        while (nameBegin < nameEnd && isBlank(text[nameBegin]))
            ++nameBegin;
        while (nameEnd > nameBegin && isBlank(text[nameEnd - 1]))
            --nameEnd;
        line.kind = Kind::Section;
        line.nameBegin = nameBegin;
        line.nameLength = nameEnd - nameBegin;
        return;
    }
    const void* equals = std::memchr(text + begin, '=', static_cast<size_t>(end - begin));
    if (!equals)
        return;
    const int at = static_cast<int>(static_cast<const char*>(equals) - text);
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

void ProfileDocument::addLine(Line line) {
    const int index = static_cast<int>(lines_.size());
    lines_.push_back(line);
    linkAfter(tail_, index);
    registerLine(index, sections_.empty() ? -1 : static_cast<int>(sections_.size()) - 1);
}

// Records a line of the given section in the indexes; a section line opens a new section.
void ProfileDocument::registerLine(int index, int section) {
    Line& line = lines_[static_cast<size_t>(index)];
    const char* name = buffer_.constData() + line.offset + line.nameBegin;
    if (line.kind == Kind::Section) {
        const int id = static_cast<int>(sections_.size());
        line.section = id;
        const bool first = findSection(name, line.nameLength) < 0;
        sections_.push_back({index, -1, first});
        if (first)
            sectionIndex_.insert(nameHash(name, line.nameLength), id);
        return;
    }
    line.section = section;
    if (line.kind != Kind::Key || section < 0)
        return;
    Section& owner = sections_[static_cast<size_t>(section)];
    owner.lastKey = index;
    if (owner.first && findKey(section, name, line.nameLength) < 0)
        keyIndex_.insert(nameHash(name, line.nameLength, static_cast<quint64>(section) + 1), index);
}

int ProfileDocument::findSection(const char* name, qsizetype size) const {
    return sectionIndex_.find(nameHash(name, size), [&](int id) {
        const Line& header = lines_[static_cast<size_t>(sections_[static_cast<size_t>(id)].header)];
        return sameName(buffer_.constData() + header.offset + header.nameBegin, header.nameLength,
                        name, size);
    });
}

int ProfileDocument::findKey(int section, const char* name, qsizetype size) const {
    return keyIndex_.find(nameHash(name, size, static_cast<quint64>(section) + 1), [&](int index) {
        const Line& line = lines_[static_cast<size_t>(index)];
        return line.section == section &&
               sameName(buffer_.constData() + line.offset + line.nameBegin, line.nameLength, name,
                        size);
    });
}

std::optional<QString> ProfileDocument::value(QStringView section, QStringView key) const {
    Text sectionBytes;
    Text keyBytes;
    if (!encode(section, encoding_, sectionBytes) || !encode(key, encoding_, keyBytes))
        return std::nullopt; // no name in this file can be spelt so
    const int id = findSection(sectionBytes.constData(), sectionBytes.size());
    if (id < 0)
        return std::nullopt;
    const int index = findKey(id, keyBytes.constData(), keyBytes.size());
    if (index < 0)
        return std::nullopt;
    const Line& line = lines_[static_cast<size_t>(index)];
    return decode(buffer_.constData() + line.offset + line.valueBegin,
                  line.length - line.valueBegin, encoding_);
}

bool ProfileDocument::isWritable(QStringView section, QStringView key, QStringView value) {
    if (section.size() + key.size() + value.size() > MaxTextBytes / 3)
        return false;
    if (hasBreakOrNul(section) || hasBreakOrNul(key) || hasBreakOrNul(value))
        return false;
    if (!section.isValidUtf16() || !key.isValidUtf16() || !value.isValidUtf16())
        return false;
    if (section.contains(u']') || blankAtEdge(section))
        return false;
    if (key.isEmpty() || key.contains(u'=') || blankAtEdge(key))
        return false;
    return key.front() != u'[' && key.front() != u';' && key.front() != u'#';
}

bool ProfileDocument::setValue(QStringView section, QStringView key, QStringView value) {
    if (!isWritable(section, key, value))
        return false;
    if (encoding_ == Encoding::Windows1252 && !(isAscii(section) && isAscii(key) && isAscii(value)))
        convertToUtf8();

    Text sectionBytes;
    Text keyValue; // "key=value": the line a new key gets
    encode(section, encoding_, sectionBytes);
    encode(key, encoding_, keyValue);
    const qsizetype keySize = keyValue.size();
    keyValue.append('=');
    encode(value, encoding_, keyValue);
    const QByteArrayView valueBytes(keyValue.constData() + keySize + 1,
                                    keyValue.size() - keySize - 1);

    const int id = findSection(sectionBytes.constData(), sectionBytes.size());
    if (id < 0) {
        if (tail_ >= 0)
            ensureLineBreak(tail_);
        Text header;
        header.append('[');
        header.append(sectionBytes.constData(), sectionBytes.size());
        header.append(']');
        const int headerLine = appendLine(QByteArrayView(header.constData(), header.size()));
        linkAfter(tail_, headerLine);
        registerLine(headerLine, -1);
        const int keyLine = appendLine(QByteArrayView(keyValue.constData(), keyValue.size()));
        linkAfter(headerLine, keyLine);
        registerLine(keyLine, lines_[static_cast<size_t>(headerLine)].section);
        return true;
    }

    const int index = findKey(id, keyValue.constData(), keySize);
    if (index >= 0) {
        const Line& line = lines_[static_cast<size_t>(index)];
        const QByteArrayView current(buffer_.constData() + line.offset + line.valueBegin,
                                     line.length - line.valueBegin);
        if (current == valueBytes)
            return true; // the line already says so: leave its bytes alone
        QByteArray text(buffer_.constData() + line.offset, line.valueBegin);
        text.append(valueBytes);
        rewriteLine(index, text);
        return true;
    }

    Section& owner = sections_[static_cast<size_t>(id)];
    const int after = owner.lastKey >= 0 ? owner.lastKey : owner.header;
    ensureLineBreak(after);
    const int keyLine = appendLine(QByteArrayView(keyValue.constData(), keyValue.size()));
    linkAfter(after, keyLine);
    registerLine(keyLine, id);
    return true;
}

// A new line, not yet linked into the file: its text and CR LF go at the end of the buffer.
int ProfileDocument::appendLine(QByteArrayView text) {
    Line line;
    line.offset = buffer_.size();
    line.length = static_cast<int>(text.size());
    line.breakLength = 2;
    buffer_.append(text);
    buffer_.append("\r\n", 2);
    classify(line);
    lines_.push_back(line);
    return static_cast<int>(lines_.size()) - 1;
}

// Gives a line new text ending in CR LF. The text keeps the line's name where it was, so the
// indexes stay right.
void ProfileDocument::rewriteLine(int index, QByteArrayView text) {
    Line& line = lines_[static_cast<size_t>(index)];
    line.offset = buffer_.size();
    line.length = static_cast<int>(text.size());
    line.breakLength = 2;
    buffer_.append(text);
    buffer_.append("\r\n", 2);
}

void ProfileDocument::ensureLineBreak(int index) {
    const Line& line = lines_[static_cast<size_t>(index)];
    if (line.breakLength == 0)
        rewriteLine(index, QByteArray(buffer_.constData() + line.offset, line.length));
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
    *this = fromBytes(windows1252ToUtf8(toBytes()));
}

QByteArray ProfileDocument::toBytes() const {
    // Lines that follow each other in the buffer as in the file are copied in one piece, so
    // an unchanged file is a single copy.
    QByteArray out;
    out.reserve(buffer_.size());
    const char* data = buffer_.constData();
    qsizetype start = 0;
    qsizetype end = prefix_;
    for (int i = head_; i >= 0; i = lines_[static_cast<size_t>(i)].next) {
        const Line& line = lines_[static_cast<size_t>(i)];
        if (line.offset != end) {
            out.append(data + start, end - start);
            start = line.offset;
        }
        end = line.offset + line.length + line.breakLength;
    }
    out.append(data + start, end - start);
    return out;
}

} // namespace tillwick::profile
