// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <vector>

namespace tillwick::profile {

// True when two names are equal but for the case of ASCII letters, as names are matched.
bool sameName(const char* a, qsizetype aSize, const char* b, qsizetype bSize);

// A hash of a name that ignores the case of ASCII letters, made with Qt's qHashBits() from
// Qt's per-process seed (QHashSeed::globalSeed()): each process hashes differently, so no file
// can be made of names that collide.
size_t nameHash(const char* data, qsizetype size) noexcept;

// An index from names to numbers (of sections, or of key lines), the first number of each name.
// The index keeps 32 bits of each name's hash and its number in a flat table (open addressing,
// at most half full); the names stay with their owner, who is asked whether a number bears a
// name. A lookup is one hash and mostly one look at the table and at one name; adding costs no
// allocation until the table grows, and growing needs no name, as the 32 bits place it.
class NameIndex {
public:
    // Makes room for `count` names without growing.
    void reserve(qsizetype count);

    // The number under `hash` for which `isNamed(number)` holds, or -1.
    template <typename IsNamed> int find(size_t hash, IsNamed&& isNamed) const {
        if (slots_.empty())
            return -1;
        const auto tag = static_cast<quint32>(hash);
        for (size_t at = tag & mask_;; at = (at + 1) & mask_) {
            const Slot& slot = slots_[at];
            if (slot.number < 0)
                return -1;
            if (slot.tag == tag && isNamed(slot.number))
                return slot.number;
        }
    }

    // Adds `number` under `hash` unless a number for which `isNamed` holds is there already.
    // Returns whether it was added.
    template <typename IsNamed> bool insert(size_t hash, int number, IsNamed&& isNamed) {
        if (2 * (count_ + 1) > qsizetype(slots_.size()))
            grow(2 * (count_ + 1));
        return place({static_cast<quint32>(hash), number}, isNamed);
    }

    // Adds the numbers 0 to count - 1 to an empty index, as insert() would one by one in that
    // order, with `hashOf(n)` the hash of number n and `sameName(m, n)` whether two numbers bear
    // the same name, and returns for each number whether it was added. Much quicker for many
    // names than insert(): the numbers are first sorted by the places they take, so the table
    // is filled from start to end rather than at random, which a large table pays for in cache
    // misses.
    template <typename HashOf, typename SameName>
    std::vector<bool> insertAll(int count, HashOf&& hashOf, SameName&& sameName) {
        Q_ASSERT(count_ == 0);
        reserve(count);
        std::vector<Slot> items(static_cast<size_t>(count));
        for (int n = 0; n < count; ++n)
            items[static_cast<size_t>(n)] = {static_cast<quint32>(hashOf(n)), n};
        sortByPlace(items);
        std::vector<bool> added(static_cast<size_t>(count));
        for (const Slot& item : items)
            added[static_cast<size_t>(item.number)] =
                place(item, [&](int other) { return sameName(other, item.number); });
        return added;
    }

private:
    struct Slot {
        quint32 tag;
        int number; // -1: empty
    };
    // Puts `item` in the first free slot from its place on, unless a slot on the way holds a
    // number for which `isNamed` holds; the table has room. Returns whether it was put.
    template <typename IsNamed> bool place(Slot item, IsNamed&& isNamed) {
        for (size_t at = item.tag & mask_;; at = (at + 1) & mask_) {
            Slot& slot = slots_[at];
            if (slot.number < 0) {
                slot = item;
                ++count_;
                return true;
            }
            if (slot.tag == item.tag && isNamed(slot.number))
                return false;
        }
    }
    void grow(qsizetype room);
    // Sorts items by the place in the table each would take first, keeping the order of items of
    // the same place.
    void sortByPlace(std::vector<Slot>& items) const;

    std::vector<Slot> slots_;
    size_t mask_ = 0;
    qsizetype count_ = 0;
};

} // namespace tillwick::profile
