// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

namespace tillwick::profile {

// The system calls a profile file is read and replaced with. Each does what the call of the
// same purpose does, returning its result and leaving errno set. The one instance in use is
// local(); tests derive from it to make one step fail the way a full disk, a folder that cannot
// be written or a failing flush would.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    static FileSystem& local();

    virtual int openFile(const char* path, int flags);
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
    virtual ssize_t writeSome(int fd, const void* data, size_t size);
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

} // namespace tillwick::profile
