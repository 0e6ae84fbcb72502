/*
 * Maps scores to bins of a fixed layout, maps bins back to their upper edges and finds percentiles
 * by walking the counts. Bin 0 takes what lies below the first octave, 1 to 10240 are the octave
 * bins, 10241 takes larger finite scores and 10242 is +infinity. score_bin and bin_upper_edge must
 * agree on this layout.
 */
#include "hledani_deskriptoru/score_histogram.h"

#include <cmath>

namespace {

constexpr int lowest_exponent = -10;  // the first octave is [2^-10, 2^-9)
constexpr int octaves = 40;
constexpr int bins_per_octave = 256;
constexpr int last_finite_bin = infinity_bin - 1;

}  // namespace

int score_bin(double score) {
    if (std::isnan(score)) return -1;
    if (std::isinf(score)) return score > 0 ? infinity_bin : 0;
    if (score < std::ldexp(1.0, lowest_exponent)) return 0;
    int exponent = 0;
    const double mantissa = std::frexp(score, &exponent);  // score = mantissa * 2^exponent, mantissa in [0.5, 1)
    const int octave = exponent - 1 - lowest_exponent;     // score in [2^(exponent-1), 2^exponent)
    if (octave >= octaves) return last_finite_bin;
    // 2 * mantissa - 1 lies in [0, 1); each step is exact in binary.
    const int step = static_cast<int>(std::floor((2.0 * mantissa - 1.0) * bins_per_octave));
    // For 3.0 the mantissa is 0.75 and the exponent 2, so octave is 11, step 128 and the bin 1 +
    // 11 * 256 + 128 = 2945. bin_upper_edge(2945) is 2 * (1 + 129 / 256) = 3.0078125.
    return 1 + octave * bins_per_octave + step;
}

double bin_upper_edge(int bin) {
    if (bin <= 0) return std::ldexp(1.0, lowest_exponent);
    if (bin >= last_finite_bin) return INFINITY;
    const int octave = (bin - 1) / bins_per_octave;
    const int step = (bin - 1) % bins_per_octave;
    return std::ldexp(1.0 + static_cast<double>(step + 1) / bins_per_octave, lowest_exponent + octave);
}

int percentile_bin(const score_bins& bins, int percent) {
    std::uint64_t count = 0;
    for (const std::uint32_t in_bin : bins) count += in_bin;
    if (count == 0) return -1;
    // The added 99 rounds up in integers: 7 scores at 50 percent give (350 + 99) / 100 = 4.
    // Percent 0 would give rank 0 and is raised to the first score.
    std::uint64_t rank = (count * static_cast<std::uint64_t>(percent) + 99) / 100;
    if (rank == 0) rank = 1;
    std::uint64_t below = 0;
    for (int bin = 0; bin < static_cast<int>(bins.size()); ++bin) {
        below += bins[static_cast<std::size_t>(bin)];
        if (below >= rank) return bin;
    }
    return -1;
}
