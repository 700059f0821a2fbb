// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHashFunctions>
#include <QtGlobal>
#include <memory>
#include <vector>

namespace tillwick::profile {

// True when two names are equal but for the case of ASCII letters, as names are matched.
bool sameName(const char* a, qsizetype aSize, const char* b, qsizetype bSize);

// A hash of a name that ignores the case of ASCII letters, made with Qt's qHashBits() from
// `seed`. QHash seeds each process differently, so no file can be made of names that collide.
size_t nameHash(const char* data, qsizetype size, size_t seed) noexcept;

// What the index of a document's sections holds: a section's name, in bytes that stay where they
// are while the document lives, and its number. Two are equal when their names are.
struct SectionName {
    const char* data;
    int size;
    int id;

    friend bool operator==(const SectionName& a, const SectionName& b) {
        return sameName(a.data, a.size, b.data, b.size);
    }
    friend size_t qHash(const SectionName& name, size_t seed) noexcept {
        return nameHash(name.data, name.size, seed);
    }
};

// The same for the keys of sections with many keys: a key's name, its section and its line.
// Two are equal when their sections and names are.
struct KeyName {
    const char* data;
    int size;
    int section;
    int line;

    friend bool operator==(const KeyName& a, const KeyName& b) {
        return a.section == b.section && sameName(a.data, a.size, b.data, b.size);
    }
    friend size_t qHash(const KeyName& name, size_t seed) noexcept {
        return nameHash(name.data, name.size, qHash(name.section, seed));
    }
};

// Copies of names, which stay where they are until the store is gone: the indexes point at them
// for names of lines written since the file was read, whose own bytes may move.
class NameStore {
public:
    const char* keep(const char* data, qsizetype size);

private:
    static constexpr qsizetype BlockBytes = 64 * 1024;
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* next_ = nullptr;
    qsizetype free_ = 0;
};

} // namespace tillwick::profile
