#include "Engine/Platform/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "Engine/Core/Log.h"

namespace engine::files {
namespace fs = std::filesystem;

std::optional<std::string> readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        Log::error("could not read " + path.string());
        return std::nullopt;
    }
    return ss.str();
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

bool replaceAtomically(const fs::path& path, std::string_view content) {
    fs::path tmp = path;
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::error("could not write " + tmp.string() + ": " + std::strerror(errno));
        return false;
    }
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
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        Log::error("could not replace " + path.string() + ": " + std::strerror(errno));
        std::error_code ec;
        fs::remove(tmp, ec);
        return false;
    }
    // Make the rename itself durable.
    int dfd = ::open(path.parent_path().empty() ? "." : path.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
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

std::optional<fs::path> setAside(const fs::path& path, std::string_view label) {
    for (int i = 1; i < 100000; ++i) {
        // Appended piece by piece: g++ 12 at -O3 warns falsely on the chain of + here.
        fs::path target = path;
        target += ".";
        target += label;
        target += "-";
        target += std::to_string(i);
        // RENAME_NOREPLACE refuses any taken name, a link to nowhere or one taken a moment ago
        // included, where looking first and renaming after would replace it.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
            return target;
        if (errno == EEXIST) continue;
        if (errno == EINVAL || errno == ENOSYS) { // a file system that cannot refuse: look first
            std::error_code ec;
            if (fs::exists(fs::symlink_status(target, ec))) continue;
            fs::rename(path, target, ec);
            if (!ec) return target;
            errno = ec.value();
        }
        Log::error("could not move " + path.string() + " aside: " + std::strerror(errno));
        return std::nullopt;
    }
    Log::error("could not move " + path.string() + " aside: every name is taken");
    return std::nullopt;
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
