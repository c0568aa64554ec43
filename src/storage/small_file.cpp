// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/small_file.h"

#include "core/text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zt {

namespace {

SmallFile refused(SmallFile::Status status, int error = 0) {
    return {status, {}, error};
}

// Opens `path` and checks it on the open file; `fd` is left open only for a file to read.
SmallFile openChecked(const std::string& path, std::uintmax_t limit, int& fd, off_t& size) {
    fd = -1;
    // A look before opening keeps a device from even being opened (opening some has effects).
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? refused(SmallFile::Status::missing)
                                                   : refused(SmallFile::Status::unreadable, errno);
    if (!S_ISREG(info.st_mode)) return refused(SmallFile::Status::notAFile);
    // Without blocking: a file swapped for a pipe meanwhile must not stall the open.
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? refused(SmallFile::Status::missing)
                               : refused(SmallFile::Status::unreadable, errno);
    SmallFile status;
    if (::fstat(fd, &info) != 0)
        status = refused(SmallFile::Status::unreadable, errno);
    else if (!S_ISREG(info.st_mode))
        status = refused(SmallFile::Status::notAFile);
    else if (static_cast<std::uintmax_t>(info.st_size) > limit)
        status = refused(SmallFile::Status::tooLarge);
    else
        status.status = SmallFile::Status::read;
    if (status.status != SmallFile::Status::read) {
        ::close(fd);
        fd = -1;
    }
    size = info.st_size;
    return status;
}

} // namespace

SmallFile readSmallFile(const std::string& path, std::uintmax_t limit) {
    int fd = -1;
    off_t size = 0;
    SmallFile file = openChecked(path, limit, fd, size);
    if (fd < 0) return file;
    // Read to the end, but never past the limit, should the file grow meanwhile.
    file.content.resize(static_cast<std::size_t>(size));
    std::size_t got = 0;
    for (;;) {
        if (got == file.content.size()) {
            if (got > limit) break;
            file.content.resize(std::min<std::uintmax_t>(limit + 1, got + 4096));
        }
        const ssize_t n = ::read(fd, file.content.data() + got, file.content.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            file = refused(SmallFile::Status::unreadable, errno);
            break;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (file.status != SmallFile::Status::read) return file;
    if (got > limit) return refused(SmallFile::Status::tooLarge);
    file.content.resize(got);
    return file;
}

SmallFile checkSmallFile(const std::string& path, std::uintmax_t limit) {
    int fd = -1;
    off_t size = 0;
    SmallFile file = openChecked(path, limit, fd, size);
    if (fd >= 0) ::close(fd);
    return file;
}

std::string smallFileProblem(const SmallFile& file, std::uintmax_t limit) {
    switch (file.status) {
    case SmallFile::Status::read:
        return "was read";
    case SmallFile::Status::missing:
        return ZT_TRANSLATE_NOOP("zt::Rules", "is missing");
    case SmallFile::Status::notAFile:
        return ZT_TRANSLATE_NOOP("zt::Rules", "is not a regular file");
    case SmallFile::Status::tooLarge:
        return limit >= 1024 * 1024
                   ? "is larger than " + std::to_string(limit / (1024 * 1024)) + " MiB"
                   : "is larger than " + std::to_string(limit / 1024) + " KiB";
    case SmallFile::Status::unreadable:
        break;
    }
    return std::string("cannot be read (") + std::strerror(file.error) + ")";
}

} // namespace zt
