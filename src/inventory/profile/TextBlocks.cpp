#include "TextBlocks.h"

#include <new>
#include <utility>

static_assert(QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 9, 0),
              "TextBlocks builds strings on Qt's string data as Qt 6.4 to 6.8 lay it out: check "
              "what TextBlocks.h lists against this Qt (and run tst_profiledocument), then widen "
              "the range");

namespace tillwick::profile {

QString TextBlocks::decode(QByteArrayView bytes, Encoding encoding) {
    const qsizetype size = bytes.size();
    if (size == 0 || size > LongestShared)
        return profile::decode(bytes, encoding);
    if (free_ < size + 1) {
        endBlock();
        startBlock();
    }
    // ASCII and Windows-1252 bytes are one UTF-16 unit each.
    char16_t* text = next_;
    if (encoding == Encoding::Windows1252) {
        windows1252ToUtf16(bytes, text);
    } else {
        unsigned char any = 0;
        for (qsizetype i = 0; i < size; ++i) {
            any |= static_cast<unsigned char>(bytes[i]);
            text[i] = static_cast<unsigned char>(bytes[i]);
        }
        if (any >= 0x80)
            return profile::decode(bytes, encoding);
    }
    text[size] = u'\0'; // a QString's text always ends in one
    next_ += size + 1;
    free_ -= size + 1;
    --unused_;
    return QString(QStringPrivate(block_.d_ptr(), text, size));
}

TextBlocks::TextBlocks(TextBlocks&& other) noexcept
    : block_(std::exchange(other.block_, {}))
    , next_(std::exchange(other.next_, nullptr))
    , free_(std::exchange(other.free_, 0))
    , unused_(std::exchange(other.unused_, 0)) {}

TextBlocks& TextBlocks::operator=(TextBlocks&& other) noexcept {
    if (this != &other) {
        endBlock();
        block_ = std::exchange(other.block_, {});
        next_ = std::exchange(other.next_, nullptr);
        free_ = std::exchange(other.free_, 0);
        unused_ = std::exchange(other.unused_, 0);
    }
    return *this;
}

void TextBlocks::startBlock() {
    block_ = QStringPrivate(QTypedArrayData<char16_t>::allocate(BlockChars));
    // Qt's own strings throw when memory runs out; a block does the same, so a load refuses the
    // file instead of ending the program.
    if (!block_.d_ptr())
        throw std::bad_alloc();
    block_.d_ptr()->ref_.fetchAndAddOrdered(MostStrings);
    unused_ = MostStrings;
    next_ = block_.data();
    free_ = BlockChars;
}

// Gives back the references of strings the block will not hold, then our own.
void TextBlocks::endBlock() {
    if (block_.d_ptr())
        block_.d_ptr()->ref_.fetchAndSubOrdered(unused_);
    unused_ = 0;
    block_ = {};
    next_ = nullptr;
    free_ = 0;
}

} // namespace tillwick::profile
