#pragma once

#include <cstdint>

namespace Engine {

/// A small generator that gives the same numbers on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Next();
    /// In [0, 1).
    float Value() { return static_cast<float>(Next() >> 40) / (1 << 24); }
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// `max` is excluded; an empty range gives `min`.
    int Range(int min, int max);

private:
    std::uint64_t state;
};

/// The run's shared generator, seeded by the host.
namespace Random {
void Seed(std::uint64_t seed);
float Value();
float Range(float min, float max);
int Range(int min, int max);
}  // namespace Random

}  // namespace Engine
