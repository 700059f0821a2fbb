#include "TextBlocks.h"

#include <utility>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace tillwick::profile {

namespace {

// ASCII bytes as UTF-16, sixteen at a time where it can. False, with `out` unspecified, when a
// byte is beyond ASCII.
bool widenAscii(const char* data, qsizetype size, char16_t* out) {
    qsizetype i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= size; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        if (_mm_movemask_epi8(bytes) != 0)
            return false;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_unpackhi_epi8(bytes, zero));
    }
#endif
    unsigned char any = 0;
    for (; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        any |= byte;
        out[i] = byte;
    }
    return any < 0x80;
}

} // namespace

QString TextBlocks::decode(const char* data, qsizetype size, Encoding encoding) {
    if (size == 0 || size > LongestShared)
        return profile::decode(data, size, encoding);
    if (free_ < size + 1) {
        endBlock();
        startBlock();
    }
    // ASCII and Windows-1252 bytes are one UTF-16 unit each.
    char16_t* text = next_;
    if (encoding == Encoding::Windows1252)
        windows1252ToUtf16(data, size, text);
    else if (!widenAscii(data, size, text))
        return profile::decode(data, size, encoding);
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
