/*
 * Steps a 64-bit state by a fixed amount and mixes a copy of it into each number, so equal seeds
 * give equal sequences; the functions in Random share one generator per run.
 */
#include "engine/base/random.h"

#include "engine/base/run_wide.h"

namespace Engine {

std::uint64_t RandomGenerator::Next() {
    std::uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // The width is taken in 64 bits, as from -2000000000 to 2000000000 it would overflow an int.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % (std::int64_t{max} - min)));
}

void Random::Seed(std::uint64_t seed) {
    RunWide<RandomGenerator>() = RandomGenerator(seed);
}
float Random::Value() {
    return RunWide<RandomGenerator>().Value();
}
float Random::Range(float min, float max) {
    return RunWide<RandomGenerator>().Range(min, max);
}
int Random::Range(int min, int max) {
    return RunWide<RandomGenerator>().Range(min, max);
}

}  // namespace Engine
