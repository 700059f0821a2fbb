// SPDX-FileCopyrightText: 2026 The Tillwick developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileSystem.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tillwick::files {

// Created on first use as a function-local static, so every caller that takes the default gets the
// same plain instance.
FileSystem& FileSystem::local() {
    static FileSystem system;
    return system;
}

int FileSystem::openFile(const char* path, int flags, mode_t mode) {
    // O_CLOEXEC is always added, so a descriptor opened here is closed in any program the process
    // starts.
    return ::open(path, flags | O_CLOEXEC, mode);
}

int FileSystem::statFile(int fd, struct stat* status) {
    return ::fstat(fd, status);
}

int FileSystem::statPath(const char* path, struct stat* status) {
    return ::stat(path, status);
}

int FileSystem::statLink(const char* path, struct stat* status) {
    return ::lstat(path, status);
}

int FileSystem::readLink(const char* path, std::string& target) {
    // A link's own size is its target's length, but it may change meanwhile: grow until it fits.
    for (size_t room = 256;; room *= 2) {
        target.resize(room);
        const ssize_t length = ::readlink(path, target.data(), room);
        if (length < 0)
            return -1;
        if (size_t(length) < room) {
            target.resize(size_t(length));
            return 0;
        }
    }
}

int FileSystem::checkAccess(const char* path, int mode) {
    // AT_EACCESS checks with the effective user and group rather than the real ones.
    return ::faccessat(AT_FDCWD, path, mode, AT_EACCESS);
}

ssize_t FileSystem::readSome(int fd, void* buffer, size_t size) {
    return ::read(fd, buffer, size);
}

ssize_t FileSystem::readSomeAt(int fd, void* buffer, size_t size, off_t offset) {
    return ::pread(fd, buffer, size, offset);
}

ssize_t FileSystem::writeSome(int fd, const void* data, size_t size) {
    return ::write(fd, data, size);
}

int FileSystem::truncateFile(int fd, off_t size) {
    return ::ftruncate(fd, size);
}

int FileSystem::createTemporary(char* nameTemplate, int suffixLength) {
    // The X's are replaced in the caller's buffer itself, which is how the caller learns the
    // created file's name.
    return ::mkostemps(nameTemplate, suffixLength, O_CLOEXEC);
}

int FileSystem::lockFile(int fd, int operation) {
    return ::flock(fd, operation);
}

int FileSystem::duplicate(int fd) {
    // Gives the lowest free descriptor, already marked close-on-exec.
    return ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
}

int FileSystem::setMode(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}

int FileSystem::syncFile(int fd) {
    return ::fsync(fd);
}

int FileSystem::closeFile(int fd) {
    return ::close(fd);
}

int FileSystem::renameFile(const char* from, const char* to) {
    return ::rename(from, to);
}

int FileSystem::removeFile(const char* path) {
    return ::unlink(path);
}

int FileSystem::listFolder(const char* path, std::vector<std::string>& names) {
    DIR* folder = ::opendir(path);
    if (!folder)
        return -1;
    // readdir() returns null both at the end and on an error, so errno is cleared before each call
    // to tell the two apart.
    errno = 0;
    while (const dirent* entry = ::readdir(folder)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
        errno = 0;
    }
    // closedir() may change errno, so readdir()'s result is kept and put back for the caller.
    const int error = errno;
    ::closedir(folder);
    errno = error;
    return error == 0 ? 0 : -1;
}

bool writeFully(FileSystem& fileSystem, int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t done = fileSystem.writeSome(fd, data, size);
        if (done < 0 && errno == EINTR)
            continue;
        // A write that takes nothing would loop forever; it is reported as a full disk.
        if (done <= 0) {
            if (done == 0)
                errno = ENOSPC;
            return false;
        }
        data += done;
        size -= size_t(done);
    }
    return true;
}

bool readFullyAt(FileSystem& fileSystem, int fd, char* into, size_t size, off_t offset) {
    while (size > 0) {
        const ssize_t got = fileSystem.readSomeAt(fd, into, size, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            // Zero means the file ended before `size` bytes were read.
            if (got == 0)
                errno = EIO;
            return false;
        }
        into += got;
        size -= size_t(got);
        offset += got;
    }
    return true;
}

ssize_t readUntilFullOrEnd(FileSystem& fileSystem, int fd, char* into, size_t size) {
    size_t filled = 0;
    while (filled < size) {
        const ssize_t got = fileSystem.readSome(fd, into + filled, size - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        // End of file: the count so far is returned, so a 10-byte file read into 64 bytes gives
        // 10.
        if (got == 0)
            break;
        filled += size_t(got);
    }
    return ssize_t(filled);
}

bool syncFolder(FileSystem& fileSystem, const char* folder) {
    // O_DIRECTORY makes the open fail for anything but a folder; flushing the folder's descriptor
    // keeps its names.
    const int fd = fileSystem.openFile(folder, O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    const bool synced = fileSystem.syncFile(fd) == 0;
    // Kept before closing, which may change errno.
    const int error = errno;
    fileSystem.closeFile(fd);
    errno = error;
    return synced;
}

} // namespace tillwick::files
