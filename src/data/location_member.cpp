#include "data/location_member.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/input_file.h"
#include "common/number_format.h"
#include "common/run_stop.h"
#include "vocabulary/codes.h"
#include "vocabulary/stop_messages.h"

namespace {

constexpr std::string_view member_prefix = "poloha";
constexpr std::string_view weight_prefix = "polohax";

int weight_index_of(int member) { return -member - 1; }

}  // namespace

double location_weight(int member) { return location_weights[weight_index_of(member)]; }

std::string location_member_text(int member) {
    std::string text(weight_prefix);
    append_shortest(text, location_weight(member));
    return text;
}

bool names_location_member(std::string_view token) { return token.substr(0, member_prefix.size()) == member_prefix; }

std::vector<int> all_location_members(int weights) {
    std::vector<int> members;
    for (int index = 0; index < weights; ++index) members.push_back(location_member(index));
    return members;
}

std::optional<int> location_member_of(std::string_view token, const char* where) {
    if (!names_location_member(token)) return std::nullopt;
    for (int index = 0; index < location_weight_count; ++index)
        if (token == location_member_text(location_member(index))) return location_member(index);
    stop_without_pause(stop_message::location_member_invalid, where, quoted_value(token).c_str());
}

bool has_location_member(const combination& columns) {
    return std::any_of(columns.begin(), columns.end(), is_location_member);
}

int projected_width(const combination& columns) {
    return static_cast<int>(columns.size()) + (has_location_member(columns) ? 2 : 0);
}

combination with_location_last(combination columns, const char* where) {
    const auto located = std::stable_partition(columns.begin(), columns.end(), [](int m) { return !is_location_member(m); });
    if (columns.end() - located > 1) stop_without_pause(stop_message::location_member_twice, where);
    return columns;
}

void check_location_metric(const run_settings& settings, const std::string& member) {
    if (settings.metric == metric_code::minkowski && settings.minkowski_p == 2.0) return;
    std::string p;
    append_shortest(p, settings.minkowski_p);
    stop_without_pause(stop_message::location_metric, member.c_str(), code_number(settings.metric), p.c_str());
}

catchment_locations locations_of(const catchment_table& raw_descriptors, coordinate_columns columns) {
    catchment_locations locations;
    locations.unit.reserve(static_cast<std::size_t>(raw_descriptors.rows) * 3);
    for (int r = 0; r < raw_descriptors.rows; ++r) {
        const std::array<double, 3> unit = unit_vector(position_in_row(raw_descriptors, r, columns));
        locations.unit.insert(locations.unit.end(), unit.begin(), unit.end());
    }
    return locations;
}

namespace {

// The mean of |a - b| over all pairs of a column's finite values, from the
// gaps between neighbours once sorted ascending: the gap between the i-th and
// the (i + 1)-th of m (from 0) lies within the (i + 1)(m - 1 - i) pairs that
// span it, so the sum is the sum of gap_i (i + 1)(m - 1 - i), taken in sorted
// order from 0.0. Every term is at least 0 and equal values give gaps of
// exactly 0: a column whose values are all equal contributes exactly 0,
// however large its values (x / sd of a column whose sd is a rounding),
// where a sum of signed values would leave their roundings. NaN for fewer
// than two values.
double mean_pair_difference(std::vector<double>& values) {
    std::sort(values.begin(), values.end());
    const double m = static_cast<double>(values.size());
    if (values.size() < 2) return std::nan("");
    double sum = 0.0;
    for (std::size_t i = 0; i + 1 < values.size(); ++i) {
        const double spanning = static_cast<double>(i + 1) * (m - 1.0 - static_cast<double>(i));
        sum += (values[i + 1] - values[i]) * spanning;
    }
    return sum / (m * (m - 1.0) / 2.0);
}

// Over the value columns that have two values, in column order.
double mean_descriptor_difference(const catchment_table& normalised) {
    double sum = 0.0;
    int columns = 0;
    std::vector<double> values;
    for (int c = 1; c < normalised.width; ++c) {
        values.clear();
        for (int r = 0; r < normalised.rows; ++r) {
            const double value = normalised.row(r)[static_cast<std::size_t>(c)];
            if (std::isfinite(value)) values.push_back(value);
        }
        const double mean = mean_pair_difference(values);
        if (std::isnan(mean)) continue;
        sum += mean;
        ++columns;
    }
    return columns > 0 ? sum / columns : std::nan("");
}

// Over all pairs of rows with a location, i < j in table order.
double mean_chord(const catchment_locations& locations) {
    const std::size_t rows = locations.unit.size() / 3;
    std::vector<const double*> known;
    for (std::size_t r = 0; r < rows; ++r)
        if (!std::isnan(locations.unit[3 * r])) known.push_back(locations.unit.data() + 3 * r);
    double sum = 0.0;
    for (std::size_t i = 0; i < known.size(); ++i)
        for (std::size_t j = i + 1; j < known.size(); ++j) sum += chord(known[i], known[j]);
    const double n = static_cast<double>(known.size());
    return known.size() < 2 ? std::nan("") : sum / (n * (n - 1.0) / 2.0);
}

}  // namespace

double location_scale(const catchment_table& normalised_gauged, const catchment_locations& gauged) {
    const double scale = mean_descriptor_difference(normalised_gauged) / mean_chord(gauged);
    if (!(std::isfinite(scale) && scale > 0.0)) stop_without_pause(stop_message::location_without_spread);
    return scale;
}

catchment_locations scaled_locations(const catchment_table& raw_gauged, coordinate_columns columns,
                                     const catchment_table& normalised_gauged) {
    catchment_locations locations = locations_of(raw_gauged, columns);
    locations.scale = location_scale(normalised_gauged, locations);
    return locations;
}

void put_location_values(const catchment_locations& locations, int member, int row, double* out) {
    const double factor = location_weight(member) * locations.scale;
    const double* unit = locations.unit.data() + 3 * static_cast<std::size_t>(row);
    for (int k = 0; k < 3; ++k) out[k] = unit[k] * factor;
}

void append_location_columns(const catchment_locations& locations, int member, catchment_table& combination_table) {
    catchment_table widened(combination_table.rows, combination_table.width + 3);
    for (int r = 0; r < combination_table.rows; ++r) {
        const const_catchment_row source = combination_table.row(r);
        const catchment_row target = widened.row(r);
        std::copy(source.begin(), source.end(), target.begin());
        put_location_values(locations, member, r, target.data() + combination_table.width);
    }
    combination_table = std::move(widened);
}
