#pragma once
// A sound clip: a name and a length in seconds. Cheap to copy; the scenes hand clips around by
// value. An empty name is "no clip" (a field the scene left unset).
#include <string>

namespace engine {

struct AudioClip {
    std::string name{};
    float length = 0;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;
};

} // namespace engine
