/*
 * Draws numbers from one generator created on first use with a fixed seed, so even an unseeded run
 * repeats.
 */
#include "Engine/Core/Random.h"

namespace engine {

std::mt19937_64& Random::engine() {
    static std::mt19937_64 e{12345};
    return e;
}

void Random::seed(std::uint64_t s) {
    engine().seed(s);
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    // Widening to 64 bits keeps max - min from overflowing. For 3 and 7 the span is 4, giving 3 to
    // 6.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(engine()() % span));
}

float Random::value() {
    // Dividing by the generator's maximum lets both 0 and 1 come out.
    return static_cast<float>(static_cast<double>(engine()()) / static_cast<double>(std::mt19937_64::max()));
}

float Random::range(float min, float max) {
    return min + (max - min) * value();
}

} // namespace engine
