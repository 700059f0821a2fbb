// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ProfileDocument.h"
#include "files/FileSystem.h"

#include <QByteArray>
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

    // Replaces the file by document() through files::AtomicFile, which says how: a temporary
    // file flushed to disk and renamed over the file, links followed, a read-only file refused.
    // The file keeps the permissions it had when it was read. False when any step fails (a failed
    // flush too), with the reason in errorString(); unless changedOnDisk() says otherwise, the
    // file is then as it was. No temporary file is left behind.
    bool write();

    // After write(): whether the file was replaced, which it can be although write() failed when
    // the folder could not be flushed to disk after the rename.
    bool changedOnDisk() const { return changedOnDisk_; }

    // Whether read() and write() also take a digest of the bytes they read or write (BLAKE2b,
    // 256 bits): a second pass over them, so taken only when asked for.
    void setTakesDigest(bool takes) { takesDigest_ = takes; }
    // The digest of the bytes the last read() read or the last write() wrote; empty when none
    // was taken, the file was missing or could not be read, or a write failed before the file
    // changed.
    const QByteArray& digest() const { return digest_; }

    const QString& path() const { return path_; }
    const QString& errorString() const { return error_; }
    ProfileDocument& document() { return document_; }
    const ProfileDocument& document() const { return document_; }

private:
    QString path_;
    FileSystem& fileSystem_;
    ProfileDocument document_;
    std::optional<mode_t> mode_; // permissions of the file as read, kept when it is replaced
    QString error_;
    bool changedOnDisk_ = false;
    bool takesDigest_ = false;
    QByteArray digest_;
};

} // namespace tillwick::profile
