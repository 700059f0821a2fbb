// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FileSystem.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace tillwick::files {

// Replaces a file safely: a save that is interrupted at any point, by a crash, a power cut or a
// full disk, leaves either the old file or the new one, never a mix. Every file the program
// writes whole goes through it:
//
//     AtomicFile file(path);
//     if (!file.open() || !file.write(data, size) || !file.commit())
//         say(file.errorString()); // and file.changedOnDisk() says whether the file was replaced
//
// open() writes a temporary file in the same folder, write() fills it (small pieces through a
// buffer, large ones straight to the file), and commit() flushes it to disk, renames it over
// the file and flushes the folder. When a step fails (a failed flush too) the temporary is
// removed and the reason is in errorString(); unless changedOnDisk() says otherwise, the file
// is then as it was. An AtomicFile destroyed before commit() removes its temporary.
//
// A file that cannot be written is not replaced, although a rename needs only the folder to be
// writable: a file without write permission for this user, and a file (or folder) whose mode has
// no write bit at all, which its owner marked read-only and which is read-only even to root.
// Symbolic links are followed to the end of their chain (see followLinks()), so the file at its
// end is replaced and every link kept.
//
// The temporary file is ".<name>.tillwick-XXXXXX.tmp" and stays locked (flock) until it is
// renamed. Temporaries of this file that an interrupted save left behind are removed first:
// files of exactly that pattern owned by this user that no save holds locked. No other file is
// ever removed.
class AtomicFile {
public:
    explicit AtomicFile(QString path, FileSystem& fileSystem = FileSystem::local());
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Starts the save. The new file gets `permissions`; without them, those of the file it
    // replaces, or for a new file those the user's umask leaves of rw-rw-rw-.
    bool open(std::optional<mode_t> permissions = std::nullopt);
    // Adds `size` bytes to the new file.
    bool write(const char* data, qsizetype size);
    // Puts the new file in place of the old one.
    bool commit();

    // Whether the file was replaced, which it can be although commit() failed when the folder
    // could not be flushed to disk after the rename.
    bool changedOnDisk() const { return changedOnDisk_; }
    // The permissions the new file was given.
    mode_t permissions() const { return permissions_; }
    const QString& errorString() const { return error_; }

private:
    bool fail(int error);
    bool fail(const QString& why);
    bool abandon();
    bool flushStaged();
    bool mayReplace(const QByteArray& folder, const QByteArray& file,
                    std::optional<mode_t>& current);
    void removeStaleTemporaries(const QByteArray& folder, const QByteArray& prefix);
    int createLockedTemporary(QByteArray& name);

    QString path_;
    FileSystem& fileSystem_;
    QByteArray target_;    // the file at the end of the links
    QByteArray folder_;    // the folder it lies in
    QByteArray temporary_; // the name of the temporary file while it is open
    int fd_ = -1;          // the temporary file, open for writing
    int lockFd_ = -1;      // a copy that holds the lock until the rename
    QByteArray staged_;
    mode_t permissions_ = 0;
    QString error_;
    bool changedOnDisk_ = false;
};

// The file a save of `path` replaces: the path itself, or the end of its chain of symbolic
// links, each link's target taken from the folder the link lies in. A link that leads nowhere
// ends the chain at the name it gives, which a save then creates. A loop of links, or more than
// 40 of them (as many as the system itself follows in a path), is refused. False with the
// reason in `why`.
bool followLinks(FileSystem& fileSystem, const QString& path, QByteArray& file, QString& why);

} // namespace tillwick::files
