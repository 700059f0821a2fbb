#pragma once

#include "FileSystem.h"
#include "ProfileDocument.h"

#include <QString>
#include <optional>

namespace tillwick::profile {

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
    // failed flush too); the file is then as it was and no temporary file is left behind.
    // A symbolic link is followed, so the file it points to is replaced and the link kept.
    bool write();

    const QString& path() const { return path_; }
    const QString& errorString() const { return error_; }
    ProfileDocument& document() { return document_; }
    const ProfileDocument& document() const { return document_; }

private:
    bool fail(const char* step, int error);

    QString path_;
    FileSystem& fileSystem_;
    ProfileDocument document_;
    std::optional<mode_t> mode_; // permissions of the file as read, kept when it is replaced
    QString error_;
};

} // namespace tillwick::profile
