#pragma once

#include <cstdint>

// SplitMix64's output mix: the fixed pseudo-random function of 64 bits that
// the bootstrap's draws and the folds of the cross-validation take, so that
// their figures are the same on every machine and for every worker count.
inline std::uint64_t splitmix_mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// The step between SplitMix64's successive states (2^64 over the golden ratio).
inline constexpr std::uint64_t splitmix_step = 0x9E3779B97F4A7C15ULL;
