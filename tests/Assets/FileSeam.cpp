/*
 * Defines the C library's file functions in the test program itself, so that calls reach these
 * versions first. Each one counts, fails or kills as the settings ask, then hands over to the real
 * function found through the dynamic linker. The settings are plain globals shared by all tests,
 * so a test that changes them needs reset() afterwards.
 */
#include "tests/Assets/FileSeam.h"

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string_view>

namespace fileseam {

int killAtCall = 0;
std::string renameFailsOnto;
std::string openFailsFor;
int renames = 0;
int fsyncs = 0;

namespace {
// Moves on only while killAtCall is set; reset() is what brings it back to 0.
int callsSoFar = 0;
}

void reset() {
    killAtCall = 0;
    callsSoFar = 0;
    renameFailsOnto.clear();
    openFailsFor.clear();
    renames = 0;
    fsyncs = 0;
}

namespace {
void killHereIfChosen() {
    // The signal comes before the real operation: with killAtCall at 2, the first operation is
    // carried out and the second never happens. SIGKILL cannot be caught, so no cleanup code runs.
    if (killAtCall > 0 && ++callsSoFar == killAtCall) std::raise(SIGKILL);
}
bool named(const char* path, const std::string& name) {
    if (name.empty() || !path) return false;
    const std::string_view p(path);
    // Matches the whole path or its end after a slash: "a.sav" fits "dir/a.sav" but not
    // "dir/ba.sav".
    return p == name || (p.size() > name.size() && p.ends_with(name) && p[p.size() - name.size() - 1] == '/');
}
template <class F>
F real(const char* name) {
    // RTLD_NEXT skips the definition in this program; a plain lookup by name could find it again
    // and recurse forever.
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}
} // namespace
} // namespace fileseam

using namespace fileseam;

extern "C" int remove(const char* path) noexcept {
    killHereIfChosen();
    static const auto next = real<int (*)(const char*)>("remove");
    return next(path);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    killHereIfChosen();
    // Counted before the failure check, so a refused rename counts as well.
    ++renames;
    if (named(to, renameFailsOnto)) {
        errno = ENOSPC;
        return -1;
    }
    static const auto next = real<int (*)(const char*, const char*)>("rename");
    return next(from, to);
}

extern "C" int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) noexcept {
    killHereIfChosen();
    ++renames;
    static const auto next = real<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
    return next(fromDir, from, toDir, to, flags);
}

extern "C" int open(const char* path, int flags, ...) {
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, mode_t);
        va_end(args);
    }
    // Refused before the real call, so no file is created either, even with O_CREAT.
    if (named(path, openFailsFor)) {
        errno = EACCES;
        return -1;
    }
    static const auto next = real<int (*)(const char*, int, ...)>("open");
    return next(path, flags, mode);
}

extern "C" int fsync(int fd) {
    ++fsyncs;
    static const auto next = real<int (*)(int)>("fsync");
    return next(fd);
}
