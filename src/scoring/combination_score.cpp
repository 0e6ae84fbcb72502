#include "scoring/combination_score.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/number_format.h"
#include "common/number_parse.h"
#include "donors/library_pow.h"

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

// Parameter h's finite deviations of every target into values.
void finite_values_of(const target_outcomes& outcomes, std::size_t h, std::vector<double>& values) {
    const std::size_t c = static_cast<std::size_t>(outcomes.parameter_count);
    values.clear();
    for (std::size_t t = 0; t < outcomes.has_donors.size(); ++t) {
        const double value = outcomes.deviations[t * c + h];
        if (std::isfinite(value)) values.push_back(value);
    }
}

}  // namespace

double median_with_failures(std::vector<double>& finite_values, int failures) {
    const std::size_t n = finite_values.size() + static_cast<std::size_t>(failures);
    if (n == 0) return not_a_number;
    // The values of ranks (n - 1) / 2 and n / 2, the failures above every finite value.
    const std::size_t low_rank = (n - 1) / 2;
    const std::size_t high_rank = n / 2;
    const auto value_of_rank = [&](std::size_t rank) {
        if (rank >= finite_values.size()) return infinity;
        std::nth_element(finite_values.begin(), finite_values.begin() + static_cast<std::ptrdiff_t>(rank),
                         finite_values.end());
        return finite_values[rank];
    };
    const double low = value_of_rank(low_rank);
    if (high_rank == low_rank) return low;
    const double high = value_of_rank(high_rank);
    if (high == low) return low;  // two failures: inf, where inf - inf would give NaN
    return low + 0.5 * (high - low);
}

void summarise_combination(const target_outcomes& outcomes, std::vector<double>& values, combination_summary& summary) {
    const std::size_t c = static_cast<std::size_t>(outcomes.parameter_count);
    const std::size_t targets = outcomes.has_donors.size();
    summary.targets = static_cast<int>(targets);
    summary.without_donors =
        static_cast<int>(std::count(outcomes.has_donors.begin(), outcomes.has_donors.end(), char{0}));
    summary.share_with_donors = targets == 0 ? not_a_number
                                             : static_cast<double>(summary.targets - summary.without_donors) /
                                                   static_cast<double>(summary.targets);
    summary.parameters.resize(c);
    double sum = 0.0;
    for (std::size_t h = 0; h < c; ++h) {
        finite_values_of(outcomes, h, values);
        const int non_finite = static_cast<int>(targets - values.size());
        deviation_summary& parameter = summary.parameters[h];
        parameter = summarise_deviations(values, non_finite);
        // Targets without donors have no finite deviation: they are the
        // failures; other non-finite deviations are left out.
        parameter.score_median = median_with_failures(values, summary.without_donors);
        sum += parameter.score_median;
    }
    summary.score = c == 0 ? not_a_number : sum / static_cast<double>(c);
}

subset_score score_only(const target_outcomes& outcomes, std::vector<double>& values) {
    const std::size_t c = static_cast<std::size_t>(outcomes.parameter_count);
    const std::size_t targets = outcomes.has_donors.size();
    subset_score figures;
    figures.targets = static_cast<int>(targets);
    figures.without_donors =
        static_cast<int>(std::count(outcomes.has_donors.begin(), outcomes.has_donors.end(), char{0}));
    double sum = 0.0;
    for (std::size_t h = 0; h < c; ++h) {
        finite_values_of(outcomes, h, values);
        sum += median_with_failures(values, figures.without_donors);
    }
    figures.score = c == 0 ? not_a_number : sum / static_cast<double>(c);
    return figures;
}

double deviation_as_written(double deviation) {
    if (!std::isfinite(deviation)) return deviation;
    // Beyond 2^53 / 10^4 the four decimals no longer fit a double's integer:
    // the text itself, formed and read as the files do.
    if (std::fabs(deviation) >= 9.0e11) {
        double read = 0.0;
        parse_real(fixed_text(deviation, 4), read);
        return read;
    }
    // printf rounds the exact binary value times 10^4 to the nearest whole
    // number, ties to even. The product is rounded once: its exact error
    // (Dekker) tells on which side of a halfway point the exact value lies.
    const double product = deviation * 1e4;
    const double error = library_pow_detail::product_error(deviation, 1e4, product);
    double whole = std::nearbyint(product);
    const double offset = product - whole;  // exact
    if (offset == 0.5 && error > 0.0) whole += 1.0;
    if (offset == -0.5 && error < 0.0) whole -= 1.0;
    // The decimal read of "<whole digits>.dddd": the digits as a whole number
    // divided by 10^4, exactly rounded, with the sign of the text.
    return whole / 1e4;
}
