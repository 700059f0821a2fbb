/*
 * Each method passes its arguments straight to the POSIX call of the same purpose and returns its
 * result, leaving errno as that call set it. local() hands out one function-static instance, built
 * on first use. Files opened or created here get O_CLOEXEC, so programs started with exec do not
 * inherit them.
 */
#include "FileSystem.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace tillwick::profile {

FileSystem& FileSystem::local() {
    static FileSystem system;
    return system;
}

int FileSystem::openFile(const char* path, int flags) {
    return ::open(path, flags | O_CLOEXEC);
}

int FileSystem::statFile(int fd, struct stat* status) {
    return ::fstat(fd, status);
}

ssize_t FileSystem::readSome(int fd, void* buffer, size_t size) {
    return ::read(fd, buffer, size);
}

ssize_t FileSystem::writeSome(int fd, const void* data, size_t size) {
    return ::write(fd, data, size);
}

int FileSystem::createTemporary(char* nameTemplate) {
    return ::mkostemp(nameTemplate, O_CLOEXEC);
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

} // namespace tillwick::profile
