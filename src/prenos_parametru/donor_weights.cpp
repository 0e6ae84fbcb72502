/*
 * A first pass sums the inverse distances, a second divides each by that sum: distances 1 and 3
 * give 0.75 and 0.25.
 */
#include "prenos_parametru/donor_weights.h"

std::vector<double> normalised_weights(const std::vector<screening_record>& sources) {
    double total = 0.0;
    for (const screening_record& source : sources) total += 1 / source.distance;
    std::vector<double> weights;
    weights.reserve(sources.size());
    for (const screening_record& source : sources) weights.push_back(1 / source.distance / total);
    return weights;
}
