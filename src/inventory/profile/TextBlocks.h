#pragma once

#include "TextEncoding.h"

#include <QString>

namespace tillwick::profile {

// Makes the many short strings of a file's values out of large shared blocks of memory: one
// allocation for hundreds of strings instead of one each, and as few to free later.
//
// Every string holds a reference to its block, so a block lives until the last string made in
// it is gone. The strings are ordinary QStrings to everything else: a string changed while its
// block is shared gets memory of its own first, as any shared string does.
//
// Qt's public API cannot do this: every QString it makes has an allocation of its own, and a
// load of 100,000 rows then misses its target (docs/performance.md). So this class builds
// QStrings on Qt's own string data, and relies on exactly these, which Qt's headers declare but
// do not document, as Qt 6.4 to 6.8 have them (TextBlocks.cpp refuses to build with any other
// Qt, and tst_profiledocument's stringBlocks test fails when one of them no longer holds):
// - QTypedArrayData<char16_t>::allocate(n) gives a header and room for n characters; Qt frees
//   them when the header's reference count, QArrayData::ref_, drops to zero;
// - a QString made from a QStringPrivate of that header, a pointer to text anywhere inside the
//   room (followed by a NUL) and its size, owns one reference, reads its text there, takes the
//   room before and after its text to be free, and copies its text before a change while the
//   count is above one;
// - ref_ may be raised by many at once and lowered by those not used.
class TextBlocks {
public:
    TextBlocks() = default;
    TextBlocks(TextBlocks&& other) noexcept;
    TextBlocks& operator=(TextBlocks&& other) noexcept;
    ~TextBlocks() { endBlock(); }

    // The text of these bytes in `encoding`, as decode() reads it.
    QString decode(QByteArrayView bytes, Encoding encoding);

private:
    static constexpr qsizetype BlockChars = 16 * 1024;
    // Longer texts, and UTF-8 texts beyond ASCII, are made as strings of their own.
    static constexpr qsizetype LongestShared = 1024;

    // A block holds at most this many strings: each takes at least a character and its end.
    static constexpr int MostStrings = BlockChars / 2;

    void startBlock();
    void endBlock();

    // The block being filled. Its reference count holds one reference of our own and one for
    // each string it can still hold, taken in one step when it starts; each string made takes
    // one of them, and those left are given back when the block ends.
    QStringPrivate block_;
    char16_t* next_ = nullptr;
    qsizetype free_ = 0;
    int unused_ = 0; // references taken for strings not made yet
};

} // namespace tillwick::profile
