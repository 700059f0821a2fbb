// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

namespace tillwick::files {

// The system calls every file of the program is read, written and replaced with. Each does what
// the call of the same purpose does, returning its result and leaving errno set. The one instance
// in use is local(); tests derive from it to make one step fail the way a full disk, a folder that
// cannot be written or a failing flush would, or to write in small pieces.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    static FileSystem& local();

    // open(), closed on exec; `mode` for a file that O_CREAT creates.
    virtual int openFile(const char* path, int flags, mode_t mode = 0666);
    virtual int statFile(int fd, struct stat* status);
    // stat(): follows a symbolic link.
    virtual int statPath(const char* path, struct stat* status);
    // lstat(): a symbolic link itself.
    virtual int statLink(const char* path, struct stat* status);
    // readlink(): the target of a symbolic link as it is written, into `target`.
    virtual int readLink(const char* path, std::string& target);
    // faccessat() with the effective user's rights.
    virtual int checkAccess(const char* path, int mode);
    virtual ssize_t readSome(int fd, void* buffer, size_t size);
    // pread().
    virtual ssize_t readSomeAt(int fd, void* buffer, size_t size, off_t offset);
    virtual ssize_t writeSome(int fd, const void* data, size_t size);
    // ftruncate().
    virtual int truncateFile(int fd, off_t size);
    // mkostemps(): creates a new file from a name holding XXXXXX followed by `suffixLength`
    // more characters, and opens it.
    virtual int createTemporary(char* nameTemplate, int suffixLength);
    // flock().
    virtual int lockFile(int fd, int operation);
    // dup(), the copy closed on exec.
    virtual int duplicate(int fd);
    virtual int setMode(int fd, mode_t mode);
    virtual int syncFile(int fd);
    virtual int closeFile(int fd);
    virtual int renameFile(const char* from, const char* to);
    virtual int removeFile(const char* path);
    // The names in a folder, without "." and "..".
    virtual int listFolder(const char* path, std::vector<std::string>& names);
};

// The loops around the calls above that every caller needs: EINTR is tried again, and a short
// read or write goes on from where it stopped.

// Writes all `size` bytes. False with errno set when a call fails (ENOSPC when one writes
// nothing).
bool writeFully(FileSystem& fileSystem, int fd, const char* data, size_t size);
// Reads `size` bytes from `offset`. False with errno set when a call fails (EIO when the file
// ends first).
bool readFullyAt(FileSystem& fileSystem, int fd, char* into, size_t size, off_t offset);
// Reads from `fd` into `into` until the end of the file or until `into` is full, whichever
// comes first. The number of bytes read, or -1 with errno set.
ssize_t readUntilFullOrEnd(FileSystem& fileSystem, int fd, char* into, size_t size);
// Flushes the folder itself to disk, so that a name created or renamed in it lasts. False with
// errno set when the folder cannot be opened or flushed.
bool syncFolder(FileSystem& fileSystem, const char* folder);

} // namespace tillwick::files
