#pragma once
// Programmer errors: an engine invariant broken, or an engine call made against its contract
// (dereferencing an empty Ref, for one). ENGINE_ASSERT stops the program with its message in
// debug builds and in the sanitizer build, and costs nothing in release builds. Faults of scene
// data and files are not programmer errors: they stay log lines with a sound fallback.
#if !defined(NDEBUG) || defined(BODYGUARD_SANITIZE)
#define ENGINE_ASSERTS_ON 1
#define ENGINE_ASSERT(condition, message)                                                                    \
    ((condition) ? void(0) : ::engine::assertFailed(#condition, message, __FILE__, __LINE__))
#else
#define ENGINE_ASSERTS_ON 0
#define ENGINE_ASSERT(condition, message) ((void)0)
#endif

namespace engine {

// Writes "assertion failed: MESSAGE (CONDITION, FILE:LINE)" to standard error and aborts.
[[noreturn]] void assertFailed(const char* condition, const char* message, const char* file, int line);

} // namespace engine
