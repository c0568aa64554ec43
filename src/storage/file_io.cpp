// SPDX-FileCopyrightText: 2026 Zenthari Trader developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/file_io.h"

#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zt {

namespace fs = std::filesystem;

namespace {

// A chain of links longer than this is taken for a loop, as the system does.
constexpr int kMostLinks = 40;

// Whether the system would follow the link at `link` (whose own details are `linkInfo`)
// for this user. In a sticky folder anyone may write, such as /tmp, it follows only a link
// of this user or of the folder's owner, so that nobody can plant a link there that makes
// another user write somewhere else; elsewhere it follows every link. The game applies the
// same rule to the links it follows itself.
bool systemWouldFollow(const fs::path& link, const struct stat& linkInfo) {
    const fs::path folder = link.has_parent_path() ? link.parent_path() : fs::path(".");
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) return false;
    const bool sharedSticky = (info.st_mode & S_ISVTX) != 0 && (info.st_mode & S_IWOTH) != 0;
    return !sharedSticky || linkInfo.st_uid == ::geteuid() || linkInfo.st_uid == info.st_uid;
}

// Follows symbolic links from `path` to the file they name (which need not exist yet), or
// nothing for a loop or a link the system would not follow for this user.
std::optional<fs::path> linkTarget(fs::path path) {
    for (int hops = 0; hops <= kMostLinks; ++hops) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        if (!systemWouldFollow(path, info)) return std::nullopt;
        std::error_code error;
        const fs::path next = fs::read_symlink(path, error);
        if (error) return std::nullopt;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return std::nullopt;
}

// Temporary files are named after their target and the writing process,
// ".<name>.tmp-<pid>-XXXXXX", so that a later write can tell its own leftovers from other
// files. Long names are cut so the temporary name still fits the folder's limit.
std::string temporaryPrefix(const std::string& targetName) {
    return "." + targetName.substr(0, 200) + ".tmp-";
}

// Removes the temporary files of `targetName` in `folder` whose writer is no longer running:
// a plain file of this player, named by temporaryPrefix, the pid, a dash and six characters.
void removeStaleTemporaries(const fs::path& folder, const std::string& targetName) {
    const std::string prefix = temporaryPrefix(targetName);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string rest = name.substr(prefix.size());
        const std::size_t dash = rest.find('-');
        if (dash == 0 || dash > 9 || rest.size() != dash + 7 ||
            rest.find_first_not_of("0123456789") != dash)
            continue;
        const pid_t writer = static_cast<pid_t>(std::stol(rest.substr(0, dash)));
        if (writer == ::getpid() || ::kill(writer, 0) == 0 || errno != ESRCH) continue;
        struct stat info {};
        const fs::path file = folder / name;
        if (::lstat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            info.st_uid == ::geteuid())
            ::unlink(file.c_str());
    }
    ::closedir(dir);
}

bool writeAll(int fd, std::string_view content) {
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Flushes a folder's entries, so that a rename in it survives a power loss.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // The new file is in place whatever this answers; a folder that cannot be flushed
    // (some file systems refuse) leaves only the timing to the system.
    ::fsync(fd);
    ::close(fd);
}

} // namespace

std::optional<std::string> fileToReplace(const std::string& path) {
    const std::optional<fs::path> target = linkTarget(path);
    if (!target || !target->has_filename()) return std::nullopt;
    return target->string();
}

bool writeFileAtomically(const std::string& path, const std::string& content) {
    const std::optional<fs::path> target = linkTarget(path);
    if (!target || !target->has_filename()) return false;
    const fs::path folder = target->has_parent_path() ? target->parent_path() : fs::path(".");
    const std::string name = target->filename().string();

    // The file that is there: only a plain file the player may write is replaced, and the
    // new one gets its permission bits. A new file is readable like any other the player
    // makes (mkstemp makes it private).
    struct stat old {};
    const bool replacing = ::lstat(target->c_str(), &old) == 0;
    if (replacing && (!S_ISREG(old.st_mode) || ::access(target->c_str(), W_OK) != 0)) return false;
    mode_t mode = old.st_mode & 0777;
    if (!replacing) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    removeStaleTemporaries(folder, name);
    std::string temp =
        (folder / (temporaryPrefix(name) + std::to_string(::getpid()) + "-XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    bool ok = writeAll(fd, content) && ::fchmod(fd, mode) == 0;
    if (ok && replacing && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        // Root saving a player's file leaves it the player's. Nobody else may give a file
        // away; for them the new file is simply their own.
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.c_str(), target->c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

bool copyFileExclusively(const std::string& from, const std::string& to) {
    const int in = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (in < 0) return false;
    struct stat info {};
    const bool regular = ::fstat(in, &info) == 0 && S_ISREG(info.st_mode);
    // O_EXCL creates a new file or fails: an existing file, or a link planted under the
    // name, is never written through.
    const int out =
        regular ? ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, info.st_mode & 0666)
                : -1;
    bool ok = out >= 0;
    std::string buffer(64 * 1024, '\0');
    while (ok) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        ok = writeAll(out, std::string_view(buffer).substr(0, static_cast<std::size_t>(n)));
    }
    ::close(in);
    if (out < 0) return false;
    ok = ::fsync(out) == 0 && ok;
    ok = ::close(out) == 0 && ok;
    if (!ok) ::unlink(to.c_str());
    return ok;
}

void ignoreFileSizeLimitSignal() {
    ::signal(SIGXFSZ, SIG_IGN);
}

FileLock::FileLock(const std::string& file, int waitMs) {
    const std::string path = file + ".lock";
    // Never through a link, never blocking on something that is not a file; another
    // player's lock file may be opened for reading only, which is enough to lock it.
    constexpr int kFlags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    fd_ = ::open(path.c_str(), O_RDWR | kFlags, 0666);
    if (fd_ < 0) fd_ = ::open(path.c_str(), O_RDONLY | (kFlags & ~O_CREAT));
    struct stat info {};
    if (fd_ >= 0 && (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode))) {
        ::close(fd_);
        fd_ = -1;
    }
    // Without a lock file (a folder that takes no new file) the file is still read again
    // just before it is written; only a copy writing at the same moment could be missed.
    if (fd_ < 0) {
        held_ = true;
        return;
    }
    // A copy of the game holds the lock for a moment; one that holds it for long is not a
    // copy of the game, and is not waited for.
    for (int waited = 0; waited <= waitMs; waited += 20) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            held_ = true; // a file system without locks
            return;
        }
        ::usleep(20 * 1000);
    }
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_); // which lets the lock go
}

} // namespace zt
