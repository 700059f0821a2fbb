#pragma once

#include <QtGlobal>
#include <vector>

namespace tillwick::profile {

// Hash of a section or key name that ignores the case of ASCII letters, as names are matched.
quint64 nameHash(const char* data, qsizetype size, quint64 seed = 0);

// True when two names are equal but for the case of ASCII letters.
bool sameName(const char* a, qsizetype aSize, const char* b, qsizetype bSize);

// An open-addressing hash table of numbers (line or section numbers). It keeps only a 32-bit
// tag of each hash and the number; whether an entry holds the name looked for is decided by the
// caller, who knows where that number's name lies in the file.
class NameIndex {
public:
    // The number of the first entry with this hash that `holds` accepts, or -1.
    template <typename Holds> int find(quint64 hash, Holds&& holds) const {
        if (slots_.empty())
            return -1;
        const quint32 tag = folded(hash);
        const size_t mask = slots_.size() - 1;
        for (size_t i = tag & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (slot.number < 0)
                return -1;
            if (slot.tag == tag && holds(slot.number))
                return slot.number;
        }
    }

    // Starts fetching the slot a hash begins at, for a find or insert shortly after.
    void prefetch(quint64 hash) const {
        if (!slots_.empty())
            __builtin_prefetch(&slots_[folded(hash) & (slots_.size() - 1)]);
    }

    // Adds an entry; the caller has made sure no entry of the same name is there.
    void insert(quint64 hash, int number);
    void reserve(qsizetype entries);

private:
    // Eight bytes a slot, so that large tables stay as small as they can.
    struct Slot {
        quint32 tag = 0;
        int number = -1;
    };
    static quint32 folded(quint64 hash) { return static_cast<quint32>(hash ^ (hash >> 32)); }
    void rehash(size_t capacity);

    std::vector<Slot> slots_;
    qsizetype used_ = 0;
};

} // namespace tillwick::profile
