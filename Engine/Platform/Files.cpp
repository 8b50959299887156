#include "Engine/Platform/Files.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Engine/Core/Log.h"

namespace engine::files {
namespace fs = std::filesystem;

ReadResult readFile(const fs::path& path, std::size_t maxBytes) {
    ReadResult r;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        r.failure = errno == ENOENT || errno == ENOTDIR ? ReadFailure::Missing : ReadFailure::CannotOpen;
        r.reason = std::strerror(errno);
        return r;
    }
    struct ::stat st {};
    // A file known to be too large is not read at all: a padded file must not cost its size in memory.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) > maxBytes)
        r.failure = ReadFailure::TooLarge;
    std::string text;
    char buf[1 << 16];
    while (r.failure == ReadFailure::None) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            r.failure = ReadFailure::Failed;
            r.reason = std::strerror(errno);
        } else if (static_cast<std::size_t>(n) > maxBytes - text.size()) {
            r.failure = ReadFailure::TooLarge; // no regular file, or one that grows while it is read
        } else {
            text.append(buf, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    if (r.failure == ReadFailure::None) r.text = std::move(text);
    return r;
}

std::optional<std::string> readText(const fs::path& path) {
    ReadResult r = readFile(path);
    if (r.failure == ReadFailure::Failed) Log::error("could not read " + path.string() + ": " + r.reason);
    return std::move(r.text);
}

bool writeText(const fs::path& path, std::string_view content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.close();
    if (!out) {
        Log::error("could not write " + path.string());
        return false;
    }
    return true;
}

namespace {
// Temporary files are named FILE.tmp.PID.N: the pid tells whose they are, N keeps one run's apart.
std::string temporaryPrefix(const fs::path& path) {
    return path.filename().string() + ".tmp.";
}

// A new temporary file beside `path`, created exclusively and never through a link; -1 on failure.
int createTemporary(const fs::path& path, fs::path& tmp) {
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        tmp = path;
        tmp.replace_filename(temporaryPrefix(path) + std::to_string(::getpid()) + "." +
                             std::to_string(counter++));
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}
} // namespace

namespace {
// Writes `content` into a new temporary file beside `path` and flushes it to the disk; false (with
// errno set and nothing left behind) when that fails.
bool writeTemporary(const fs::path& path, std::string_view content, fs::path& tmp) {
    const int fd = createTemporary(path, tmp);
    if (fd < 0) return false;
    const char* p = content.data();
    std::size_t left = content.size();
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        const int err = errno;
        std::error_code ec;
        fs::remove(tmp, ec);
        errno = err;
    }
    return ok;
}

// Makes a rename inside the folder of `path` durable.
void syncFolder(const fs::path& path) {
    int dfd = ::open(path.parent_path().empty() ? "." : path.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

bool holdsAlready(const fs::path& path, std::string_view content) {
    const ReadResult r = readFile(path, content.size());
    return r.text && *r.text == content;
}
} // namespace

bool replaceAtomically(const fs::path& path, std::string_view content) {
    // Most saves change nothing (every scene start saves): those cost a read, not two flushes.
    if (holdsAlready(path, content)) return true;
    fs::path tmp;
    if (!writeTemporary(path, content, tmp)) {
        Log::error("could not write beside " + path.string() + ": " + std::strerror(errno));
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        Log::error("could not replace " + path.string() + ": " + std::strerror(errno));
        std::error_code ec;
        fs::remove(tmp, ec);
        return false;
    }
    syncFolder(path);
    return true;
}

void removeStaleTemporaries(const fs::path& path) {
    const std::string prefix = temporaryPrefix(path);
    const fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The fixed name that earlier versions wrote through, or one of a run that has ended.
        bool stale = name == path.filename().string() + ".tmp";
        if (name.starts_with(prefix)) {
            const std::string_view rest = std::string_view(name).substr(prefix.size());
            long pid = 0;
            auto [end2, err] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
            stale = err == std::errc{} && end2 != rest.data() + rest.size() && *end2 == '.' && pid > 0 &&
                    pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
        }
        if (!stale) continue;
        std::error_code removeError;
        fs::remove(it->path(), removeError);
        if (removeError) Log::error("could not delete " + it->path().string() + ": " + removeError.message());
    }
}

bool exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool remove(const fs::path& path) {
    std::error_code ec;
    bool removed = fs::remove(path, ec);
    if (ec) Log::error("could not delete " + path.string() + ": " + ec.message());
    return removed;
}

namespace {
// Renames `from` to the first free name of PATH.LABEL-1, -2, ...
std::optional<fs::path> moveToFreeName(const fs::path& from, const fs::path& path, std::string_view label) {
    for (int i = 1; i < 100000; ++i) {
        // Appended piece by piece: g++ 12 at -O3 warns falsely on the chain of + here.
        fs::path target = path;
        target += ".";
        target += label;
        target += "-";
        target += std::to_string(i);
        // RENAME_NOREPLACE refuses any taken name, a link to nowhere or one taken a moment ago
        // included, where looking first and renaming after would replace it.
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
            return target;
        if (errno == EEXIST) continue;
        if (errno == EINVAL || errno == ENOSYS) { // a file system that cannot refuse: look first
            std::error_code ec;
            if (fs::exists(fs::symlink_status(target, ec))) continue;
            fs::rename(from, target, ec);
            if (!ec) return target;
            errno = ec.value();
        }
        Log::error("could not move " + from.string() + " aside: " + std::strerror(errno));
        return std::nullopt;
    }
    Log::error("could not move " + from.string() + " aside: every name is taken");
    return std::nullopt;
}
} // namespace

std::optional<fs::path> setAside(const fs::path& path, std::string_view label) {
    return moveToFreeName(path, path, label);
}

std::optional<fs::path> copyAside(const fs::path& path, std::string_view content, std::string_view label) {
    fs::path tmp;
    if (!writeTemporary(path, content, tmp)) {
        Log::error("could not keep a copy of " + path.string() + ": " + std::strerror(errno));
        return std::nullopt;
    }
    auto kept = moveToFreeName(tmp, path, label);
    if (!kept) {
        std::error_code ec;
        fs::remove(tmp, ec);
        return std::nullopt;
    }
    syncFolder(path);
    return kept;
}

fs::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "bodyguard";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "bodyguard";
    return fs::path(".") / "bodyguard-data";
}

bool ensureDir(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        Log::error("could not create " + dir.string() + ": " + ec.message());
        return false;
    }
    return true;
}

} // namespace engine::files
