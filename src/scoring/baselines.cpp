#include "scoring/baselines.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "data/geography.h"
#include "weighted_mean/weighted_parameters.h"

namespace {

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

bool is_eligible(const baseline_inputs& inputs, int row) {
    return inputs.eligible.empty() || inputs.eligible[static_cast<std::size_t>(row)] != 0;
}

// The target's outcome from its transferred parameters, as a combination's
// target gets it from the engine and its deviation file.
void add_outcome(const baseline_inputs& inputs, int target_row, bool has_donors, std::span<const double> transferred,
                 std::vector<double>& deviations, target_outcomes& outcomes) {
    const const_catchment_row own = inputs.parameters->row(target_row).subspan(1);
    parameter_deviations(transferred, own, deviations);
    outcomes.has_donors.push_back(has_donors ? 1 : 0);
    for (std::size_t h = 0; h < deviations.size(); ++h) {
        double deviation = deviation_as_written(deviations[h]);
        if (inputs.kind == deviation_kind::spread) deviation = scaled_deviation(deviation, own[h], inputs.spreads[h].spread);
        outcomes.deviations.push_back(deviation);
    }
}

// The median of sorted values without the one at index `removed` (none when
// it is the size): the ranks (n - 1) / 2 and n / 2 of what remains, and
// their midpoint by the percentile rule.
double median_without(const std::vector<double>& sorted, std::size_t removed) {
    const std::size_t n = sorted.size() - (removed < sorted.size() ? 1 : 0);
    if (n == 0) return not_a_number;
    const auto at_rank = [&](std::size_t rank) { return sorted[rank < removed ? rank : rank + 1]; };
    const double low = at_rank((n - 1) / 2);
    const double high = at_rank(n / 2);
    if (high == low) return low;
    return low + 0.5 * (high - low);
}

}  // namespace

target_outcomes regional_median_outcomes(const baseline_inputs& inputs) {
    const catchment_table& table = *inputs.parameters;
    const int c = table.value_count();
    target_outcomes outcomes;
    outcomes.clear(c);

    int eligible_rows = 0;
    std::vector<std::vector<double>> sorted(static_cast<std::size_t>(c));
    for (int r = 0; r < table.rows; ++r) {
        if (!is_eligible(inputs, r)) continue;
        ++eligible_rows;
        for (int p = 1; p <= c; ++p)
            if (const double value = table.row(r)[static_cast<std::size_t>(p)]; std::isfinite(value))
                sorted[static_cast<std::size_t>(p) - 1].push_back(value);
    }
    for (std::vector<double>& values : sorted) std::sort(values.begin(), values.end());

    std::vector<double> medians(static_cast<std::size_t>(c));
    std::vector<double> deviations;
    for (const int target : inputs.target_rows) {
        const bool counted = is_eligible(inputs, target);
        for (std::size_t h = 0; h < medians.size(); ++h) {
            // The target's own value leaves the pool; any of its equals may go.
            const double own = table.row(target)[h + 1];
            std::size_t removed = sorted[h].size();
            if (counted && std::isfinite(own))
                removed = static_cast<std::size_t>(std::lower_bound(sorted[h].begin(), sorted[h].end(), own) -
                                                   sorted[h].begin());
            medians[h] = median_without(sorted[h], removed);
        }
        const bool has_donors = eligible_rows - (counted ? 1 : 0) > 0;
        add_outcome(inputs, target, has_donors, medians, deviations, outcomes);
    }
    return outcomes;
}

namespace {

// The eligible catchments nearest to each target on the globe, by the
// great-circle angle, nearest first and of equally near ones the first in
// table order. Only catchments with a position (data/geography) are measured.
struct nearest_finder {
    std::vector<sphere_point> points;  // per row; NaN throughout for no position
    std::vector<int> by_latitude;      // the eligible rows with a position, by latitude

    nearest_finder(const baseline_inputs& inputs, std::span<const double> latitude, std::span<const double> longitude) {
        const int rows = inputs.parameters->rows;
        points.resize(static_cast<std::size_t>(rows));
        for (std::size_t r = 0; r < points.size(); ++r) points[r] = sphere_point_of({latitude[r], longitude[r]});
        // A catchment lies at least its difference in latitude away, so the
        // search stops where that alone is too far.
        for (int r = 0; r < rows; ++r)
            if (is_eligible(inputs, r) && has_position(r)) by_latitude.push_back(r);
        std::stable_sort(by_latitude.begin(), by_latitude.end(), [&](int a, int b) {
            return points[static_cast<std::size_t>(a)].phi < points[static_cast<std::size_t>(b)].phi;
        });
    }

    bool has_position(int row) const { return !std::isnan(points[static_cast<std::size_t>(row)].phi); }

    // Up to `count` rows other than the target's with their angles, nearest
    // first; none for a target without a position.
    void find(int target, std::size_t count, std::vector<std::pair<double, int>>& nearest) const {
        nearest.clear();
        const sphere_point& here = points[static_cast<std::size_t>(target)];
        if (!has_position(target) || count == 0) return;
        const auto farthest = [&] {
            return nearest.size() < count ? std::numeric_limits<double>::infinity() : nearest.back().first;
        };
        const auto consider = [&](int row) {
            if (row == target) return;
            const std::pair<double, int> found{haversine_angle(here, points[static_cast<std::size_t>(row)]), row};
            if (nearest.size() == count && !(found < nearest.back())) return;
            if (nearest.size() == count) nearest.pop_back();
            nearest.insert(std::upper_bound(nearest.begin(), nearest.end(), found), found);
        };
        // The computed angle is at least the computed latitude difference up
        // to a few roundings; the margin covers them, and sines that vanish
        // below 1e-150.
        const auto beyond = [&](int row) {
            const double apart = std::fabs(points[static_cast<std::size_t>(row)].phi - here.phi);
            return apart > farthest() * (1 + 1e-9) + 1e-150;
        };
        const auto start = std::lower_bound(by_latitude.begin(), by_latitude.end(), here.phi, [&](int row, double phi) {
            return points[static_cast<std::size_t>(row)].phi < phi;
        });
        auto up = start;
        auto down = start;
        while (up != by_latitude.end() || down != by_latitude.begin()) {
            if (up != by_latitude.end()) {
                if (beyond(*up)) up = by_latitude.end();
                else consider(*up++);
            }
            if (down != by_latitude.begin()) {
                if (beyond(*(down - 1))) down = by_latitude.begin();
                else consider(*--down);
            }
        }
    }
};

}  // namespace

target_outcomes spatial_proximity_outcomes(const baseline_inputs& inputs, std::span<const double> latitude,
                                           std::span<const double> longitude) {
    const catchment_table& table = *inputs.parameters;
    target_outcomes outcomes;
    outcomes.clear(table.value_count());
    const nearest_finder finder(inputs, latitude, longitude);

    std::vector<double> transferred(static_cast<std::size_t>(table.value_count()), not_a_number);
    std::vector<double> deviations;
    std::vector<std::pair<double, int>> nearest;
    for (const int target : inputs.target_rows) {
        finder.find(target, 1, nearest);
        if (!nearest.empty())
            for (std::size_t h = 0; h < transferred.size(); ++h) transferred[h] = table.row(nearest.front().second)[h + 1];
        else
            std::fill(transferred.begin(), transferred.end(), not_a_number);
        add_outcome(inputs, target, !nearest.empty(), transferred, deviations, outcomes);
    }
    return outcomes;
}

nearest_catchments find_nearest_catchments(const baseline_inputs& inputs, std::span<const double> latitude,
                                           std::span<const double> longitude, int most) {
    nearest_catchments nearest;
    nearest.of_target.resize(inputs.target_rows.size());
    if (most < 1) return nearest;
    const nearest_finder finder(inputs, latitude, longitude);
    for (std::size_t t = 0; t < inputs.target_rows.size(); ++t)
        finder.find(inputs.target_rows[t], static_cast<std::size_t>(most), nearest.of_target[t]);
    return nearest;
}

target_outcomes nearest_donors_outcomes(const baseline_inputs& inputs, const nearest_catchments& nearest, int k,
                                        combination_rule rule, const parameter_traits& traits) {
    const catchment_table& table = *inputs.parameters;
    target_outcomes outcomes;
    outcomes.clear(table.value_count());
    std::vector<std::pair<int, double>> chosen;  // row, angle
    std::vector<screening_record> donors;
    std::vector<const double*> rows;
    combination_scratch scratch;
    std::vector<double> combined;
    std::vector<double> deviations;
    for (std::size_t t = 0; t < inputs.target_rows.size(); ++t) {
        // The scheme's donors stand in table order, and so are combined.
        const std::vector<std::pair<double, int>>& found = nearest.of_target[t];
        const std::size_t kept = std::min(found.size(), static_cast<std::size_t>(std::max(k, 0)));
        chosen.clear();
        for (std::size_t i = 0; i < kept; ++i) chosen.emplace_back(found[i].second, found[i].first);
        std::sort(chosen.begin(), chosen.end());
        donors.clear();
        rows.clear();
        for (const auto& [row, angle] : chosen) {
            donors.push_back({table.id(row), angle, 0.0});
            rows.push_back(table.row(row).data());
        }
        combine_parameters(rule, traits, table.value_count(), rows.data(), donors, scratch, combined);
        add_outcome(inputs, inputs.target_rows[t], !donors.empty(), combined, deviations, outcomes);
    }
    return outcomes;
}

std::vector<target_outcomes> nearest_donors_outcomes(const baseline_inputs& inputs, std::span<const double> latitude,
                                                     std::span<const double> longitude,
                                                     std::span<const int> donor_counts) {
    if (donor_counts.empty()) return {};
    const int most = *std::max_element(donor_counts.begin(), donor_counts.end());
    const nearest_catchments nearest = find_nearest_catchments(inputs, latitude, longitude, most);
    std::vector<target_outcomes> outcomes;
    for (const int k : donor_counts)
        outcomes.push_back(nearest_donors_outcomes(inputs, nearest, k, combination_rule::mean, {}));
    return outcomes;
}
