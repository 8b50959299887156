/*
 * Reports the broken condition on standard error, flushed first because abort() need not write out
 * buffered streams.
 */
#include "Engine/Core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

void assertFailed(const char* condition, const char* message, const char* file, int line) {
    std::fprintf(stderr, "assertion failed: %s (%s, %s:%d)\n", message, condition, file, line);
    std::fflush(stderr);
    std::abort();
}

} // namespace engine
