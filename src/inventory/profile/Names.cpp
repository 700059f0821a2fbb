// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Names.h"

#include <QHashFunctions>
#include <algorithm>
#include <cstring>

namespace tillwick::profile {

namespace {

// Lowers only ASCII A to Z; other bytes, including any at or above 0x80, pass unchanged, so
// non-ASCII letters must match exactly.
inline char folded(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c | 0x20) : c;
}

} // namespace

bool sameName(const char* a, qsizetype aSize, const char* b, qsizetype bSize) {
    if (aSize != bSize)
        return false;
    // Names are mostly spelt alike, case and all.
    if (aSize == 0 || std::memcmp(a, b, size_t(aSize)) == 0)
        return true;
    // Only reached when the bytes differ, so the per-byte case fold is paid only for names that
    // differ in case or truly differ.
    for (qsizetype i = 0; i < aSize; ++i)
        if (a[i] != b[i] && folded(a[i]) != folded(b[i]))
            return false;
    return true;
}

size_t nameHash(const char* data, qsizetype size) noexcept {
    // The folded bytes a piece at a time, each piece's hash the seed of the next.
    constexpr qsizetype Piece = 64;
    char piece[Piece];
    // Seeding with the size means names of different lengths start from different states; an empty
    // name skips the loop and hashes its size alone.
    size_t hash = qHash(size, QHashSeed::globalSeed());
    for (qsizetype at = 0; at < size; at += Piece) {
        const qsizetype length = std::min(Piece, size - at);
        for (qsizetype i = 0; i < length; ++i)
            piece[i] = folded(data[at + i]);
        hash = qHashBits(piece, size_t(length), hash);
    }
    return hash;
}

// Keeps the table at most half full: reserve(100) asks for 200 slots, which grow() rounds up to
// 256.
void NameIndex::reserve(qsizetype count) {
    if (2 * count > qsizetype(slots_.size()))
        grow(2 * count);
}

void NameIndex::grow(qsizetype room) {
    size_t length = 16;
    while (length < size_t(room))
        length *= 2;
    // The new empty table is swapped in, leaving the old slots in `old` to be placed again.
    std::vector<Slot> old(length, Slot{0, -1});
    old.swap(slots_);
    mask_ = length - 1;
    for (const Slot& slot : old) {
        if (slot.number < 0)
            continue;
        // Places come from the stored tag alone, so no name has to be compared while growing.
        size_t at = slot.tag & mask_;
        while (slots_[at].number >= 0)
            at = (at + 1) & mask_;
        slots_[at] = slot;
    }
}

void NameIndex::sortByPlace(std::vector<Slot>& items) const {
    // A stable radix sort, eleven bits of the place at a time.
    constexpr int Digit = 11;
    constexpr size_t Buckets = size_t(1) << Digit;
    std::vector<Slot> sorted(items.size());
    // Passes run until the shifted mask is zero: with mask_ 0xFFFF, shifts 0 and 11 cover all 16
    // bits in two passes.
    for (size_t shift = 0; (mask_ >> shift) != 0; shift += Digit) {
        std::vector<size_t> start(Buckets + 1, 0);
        for (const Slot& item : items)
            ++start[((item.tag & mask_) >> shift) % Buckets + 1];
        for (size_t b = 1; b <= Buckets; ++b)
            start[b] += start[b - 1];
        // Items are visited in their current order, which keeps each pass stable.
        for (const Slot& item : items)
            sorted[start[((item.tag & mask_) >> shift) % Buckets]++] = item;
        items.swap(sorted);
    }
}

} // namespace tillwick::profile
