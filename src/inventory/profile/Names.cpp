// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Names.h"

#include <algorithm>
#include <cstring>

namespace tillwick::profile {

namespace {

inline char folded(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c | 0x20) : c;
}

} // namespace

bool sameName(const char* a, qsizetype aSize, const char* b, qsizetype bSize) {
    if (aSize != bSize)
        return false;
    for (qsizetype i = 0; i < aSize; ++i)
        if (a[i] != b[i] && folded(a[i]) != folded(b[i]))
            return false;
    return true;
}

size_t nameHash(const char* data, qsizetype size, size_t seed) noexcept {
    // The folded bytes a piece at a time, each piece's hash the seed of the next.
    constexpr qsizetype Piece = 64;
    char piece[Piece];
    size_t hash = qHash(size, seed);
    for (qsizetype at = 0; at < size; at += Piece) {
        const qsizetype length = std::min(Piece, size - at);
        for (qsizetype i = 0; i < length; ++i)
            piece[i] = folded(data[at + i]);
        hash = qHashBits(piece, size_t(length), hash);
    }
    return hash;
}

const char* NameStore::keep(const char* data, qsizetype size) {
    if (size == 0)
        return "";
    if (size > free_) {
        const qsizetype room = std::max(size, BlockBytes);
        blocks_.push_back(std::make_unique<char[]>(size_t(room)));
        next_ = blocks_.back().get();
        free_ = room;
    }
    char* copy = next_;
    std::memcpy(copy, data, size_t(size));
    next_ += size;
    free_ -= size;
    return copy;
}

} // namespace tillwick::profile
