/*
 * Hashes and compares names with ASCII letters folded to lower case, so "Cake" and "CAKE" hash
 * alike and match. NameIndex is an open-addressing table with linear probing that holds a tag and
 * a number per entry, and it doubles before it would be more than half full.
 */
#include "NameIndex.h"

#include <cstring>

namespace tillwick::profile {

namespace {

inline unsigned char folded(char c) {
    const auto b = static_cast<unsigned char>(c);
    // Only A to Z are folded; bytes from 0x80 up, such as UTF-8 sequences, must match exactly.
    return (b >= 'A' && b <= 'Z') ? b | 0x20 : b;
}

} // namespace

quint64 nameHash(const char* data, qsizetype size, quint64 seed) {
    // FNV-1a over the folded bytes, then a final mix so that the low bits used by the table
    // depend on every byte.
    quint64 h = 0xcbf29ce484222325ULL ^ (seed * 0x9E3779B97F4A7C15ULL);
    for (qsizetype i = 0; i < size; ++i) {
        h ^= folded(data[i]);
        h *= 0x100000001b3ULL;
    }
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return h;
}

bool sameName(const char* a, qsizetype aSize, const char* b, qsizetype bSize) {
    if (aSize != bSize)
        return false;
    // The usual case, names spelt the same way, eight bytes at a time.
    qsizetype i = 0;
    for (; i + 8 <= aSize; i += 8) {
        quint64 x;
        quint64 y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        // At the first differing word the fast loop stops, and the byte loop below checks that
        // word's bytes with folding.
        if (x != y)
            break;
    }
    for (; i < aSize; ++i)
        if (a[i] != b[i] && folded(a[i]) != folded(b[i]))
            return false;
    return true;
}

void NameIndex::insert(quint64 hash, int number) {
    // At most half the slots are used, so a probe always reaches a slot with a negative number,
    // which marks it free; the first insert makes 16 slots.
    if (static_cast<size_t>(used_ + 1) * 2 > slots_.size())
        rehash(slots_.empty() ? 16 : slots_.size() * 2);
    const quint32 tag = folded(hash);
    const size_t mask = slots_.size() - 1;
    size_t i = tag & mask;
    while (slots_[i].number >= 0)
        i = (i + 1) & mask;
    slots_[i] = {tag, number};
    ++used_;
}

void NameIndex::reserve(qsizetype entries) {
    size_t capacity = 16;
    // 20 entries need 40 slots, which round up to 64, a power of two as the masks require.
    while (capacity < static_cast<size_t>(entries) * 2)
        capacity *= 2;
    if (capacity > slots_.size())
        rehash(capacity);
}

void NameIndex::rehash(size_t capacity) {
    std::vector<Slot> old(capacity);
    old.swap(slots_);
    const size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.number < 0)
            continue;
        size_t i = slot.tag & mask;
        while (slots_[i].number >= 0)
            i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

} // namespace tillwick::profile
