#pragma once
// The one seeded generator every random draw goes through, so a seeded run repeats exactly.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void seed(std::uint64_t s);
    // min <= result < max; returns min when the range is empty.
    static int range(int min, int max);
    // min <= result <= max: both bounds can come out.
    static float range(float min, float max);
    // 0..1, both included.
    static float value();

private:
    static std::mt19937_64& engine();
};

} // namespace engine
