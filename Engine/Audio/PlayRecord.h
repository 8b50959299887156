#pragma once
// One play of a sound, as a headless audio source keeps it for tests and the harness.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct PlayRecord {
    std::string clip{};
    float length = 0;
    bool oneShot = false;
    bool loop = false;
    float volume = 1;
    double gameTime = 0; // the world's clocks when it started
    double realTime = 0;
    bool listenerPaused = false; // started while the listener's global pause was on
    std::string source{};        // name of the object whose audio source played it
};

// Appends `play`; a list at `limit` first drops its older half, so a long run keeps only its
// latest plays.
inline void appendPlay(std::vector<PlayRecord>& list, PlayRecord play, std::size_t limit) {
    if (list.size() >= limit) list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(limit / 2));
    list.push_back(std::move(play));
}

} // namespace engine
