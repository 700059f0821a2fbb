// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ProfileDocument.h"
#include "files/FileSystem.h"

#include <QString>
#include <optional>

namespace tillwick::profile {

using files::FileSystem;

// A profile file on disk: read once into a ProfileDocument, changed in memory, written back
// once. Writing replaces the file safely: a save that is interrupted at any point, by a crash,
// a power cut or a full disk, leaves either the old file or the new one, never a mix.
class ProfileFile {
public:
    enum class Status { Read, Missing, Unreadable };

    // Larger files, and files of more lines, are not read: they would cost the memory of many
    // times their size. An inventory of 100,000 rows takes about 10 MB in 500,004 lines.
    static constexpr qint64 MaxFileBytes = qint64(64) << 20;
    static constexpr qsizetype MaxLines = 4'000'000;

    explicit ProfileFile(QString path, FileSystem& fileSystem = FileSystem::local());

    // Reads the file into document(). A missing file reads as an empty document; a file that
    // cannot be read leaves an empty document and says why in errorString().
    Status read();

    // Replaces the file by document(): writes a temporary file in the same folder, flushes it
    // to disk, renames it over the file and flushes the folder. False when any step fails (a
    // failed flush too), with the reason in errorString(); unless changedOnDisk() says otherwise,
    // the file is then as it was. No temporary file is left behind.
    //
    // A file that cannot be written is not replaced, although a rename needs only the folder to
    // be writable: a file without write permission for this user, and a file (or folder) whose
    // mode has no write bit at all, which its owner marked read-only and which is read-only even
    // to root. Symbolic links are followed to the end of their chain (at most 40 links; a loop
    // is refused), so the file at its end is replaced and every link kept.
    //
    // The temporary file is ".<name>.tillwick-XXXXXX.tmp" and stays locked (flock) until it is
    // renamed. Temporaries of this file that an interrupted save left behind are removed first:
    // files of exactly that pattern owned by this user that no save holds locked. No other file
    // is ever removed.
    bool write();

    // After write(): whether the file was replaced, which it can be although write() failed when
    // the folder could not be flushed to disk after the rename.
    bool changedOnDisk() const { return changedOnDisk_; }

    const QString& path() const { return path_; }
    const QString& errorString() const { return error_; }
    ProfileDocument& document() { return document_; }
    const ProfileDocument& document() const { return document_; }

private:
    bool fail(int error);
    bool fail(const QString& why);
    bool followLinks(QByteArray& file);
    bool mayReplace(const QByteArray& folder, const QByteArray& file);
    void removeStaleTemporaries(const QByteArray& folder, const QByteArray& prefix);
    int createLockedTemporary(QByteArray& name);

    QString path_;
    FileSystem& fileSystem_;
    ProfileDocument document_;
    std::optional<mode_t> mode_; // permissions of the file as read, kept when it is replaced
    QString error_;
    bool changedOnDisk_ = false;
};

} // namespace tillwick::profile
