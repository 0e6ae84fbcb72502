/*
 * Takes latitudes and longitudes in degrees from two columns of a catchment table, checks their
 * ranges and measures distances between positions on a sphere. The columns are resolved and
 * checked once, and the row functions then index with them directly. A distance comes either as a
 * straight chord between unit vectors or as an angle by the haversine formula, which
 * great_circle_km scales to kilometres. A NaN coordinate passes the range checks and turns the
 * distances of its catchment into NaN.
 */
#include "data/geography.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "common/input_file.h"
#include "common/number_format.h"
#include "common/printf_text.h"
#include "common/run_stop.h"
#include "data/column_names.h"
#include "vocabulary/stop_messages.h"

namespace {

constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();
constexpr double radians_per_degree = std::numbers::pi / 180.0;
constexpr int latitude_bound = 90;
constexpr int longitude_bound = 180;

// " (name)" after a column's number in a message, where the table names it.
std::string name_note(const column_names& names, int column) {
    // Names are indexed from 0 and columns from 1, hence the shift by one; a table without a
    // header adds nothing to the message.
    if (names.empty()) return "";
    return " (" + quoted_value(names[static_cast<std::size_t>(column) - 1]) + ")";
}

// Both comparisons are false for NaN, so a missing coordinate is not out of range, while an
// infinite one is. The bounds themselves are allowed.
bool beyond(double value, int bound) { return value < -bound || value > bound; }

void check_coordinate(const catchment_table& table, int row, int column, const char* kind, int bound,
                      const char* table_file) {
    const double value = table.row(row)[static_cast<std::size_t>(column)];
    if (!beyond(value, bound)) return;
    std::string text;
    append_shortest(text, value);
    const int line = table.lines.empty() ? 0 : table.lines[static_cast<std::size_t>(row)];
    stop_without_pause(stop_message::coordinate_out_of_range, table_file, line, column,
                       name_note(table.names, column).c_str(), kind, text.c_str(), bound, bound);
}

// max - min of the finite values; 0 without any.
template <class Coordinate>
double spread(std::span<const geo_position> positions, Coordinate coordinate) {
    // The limits start reversed, so the first finite value sets both. With 48, 51 and NaN the
    // result is 3; without a finite value high stays below low and the result is 0.
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    for (const geo_position& position : positions) {
        const double value = coordinate(position);
        if (!std::isfinite(value)) continue;
        low = std::min(low, value);
        high = std::max(high, value);
    }
    return high >= low ? high - low : 0.0;
}

// A guess from the values alone: more than half of the finite latitudes lie beyond 60 degrees and
// they spread wider than the longitudes. Latitudes 70, 75, 85 with longitudes 40, 42, 45 qualify,
// as 3 of 3 are beyond 60 and the spread is 15 against 5. Exactly half is not enough, and with no
// finite latitude the answer is false.
bool latitudes_look_like_longitudes(std::span<const geo_position> positions) {
    std::size_t finite = 0;
    std::size_t far_north_or_south = 0;
    for (const geo_position& position : positions) {
        if (!std::isfinite(position.latitude)) continue;
        ++finite;
        if (std::abs(position.latitude) > 60.0) ++far_north_or_south;
    }
    for (const geo_position& position : positions)
        if (std::abs(position.longitude) > 90.0) return false;
    const auto latitude = [](const geo_position& p) { return p.latitude; };
    const auto longitude = [](const geo_position& p) { return p.longitude; };
    return 2 * far_north_or_south > finite && spread(positions, latitude) > spread(positions, longitude);
}

}  // namespace

bool is_valid_position(const geo_position& position) {
    // Stricter than the range check on the table: NaN fails here. The poles and the 180th meridian
    // are valid.
    return std::isfinite(position.latitude) && std::isfinite(position.longitude) &&
           std::fabs(position.latitude) <= latitude_bound && std::fabs(position.longitude) <= longitude_bound;
}

coordinate_columns resolve_coordinate_columns(const column_list& given, const column_names& names, int value_count,
                                              const char* table_file) {
    const std::vector<int> resolved = columns_of_list(given, names, "--souradnice", table_file);
    // The order of the list gives the meaning, latitude first and longitude second, so the list
    // must resolve to at least two columns.
    const coordinate_columns columns{resolved[0], resolved[1]};
    for (const int column : {columns.latitude, columns.longitude})
        if (column > value_count)
            stop_without_pause(stop_message::column_outside_table, "--souradnice", column, table_file, value_count);
    // One column used for both would pass the range checks whenever its values stay within 90
    // degrees, so it is refused here.
    if (columns.latitude == columns.longitude)
        stop_without_pause(stop_message::coordinate_columns_same, columns.latitude,
                           name_note(names, columns.latitude).c_str(), table_file);
    return columns;
}

geo_position position_in_row(const catchment_table& table, int row, coordinate_columns columns) {
    // The ID is at index 0, so a column number from 1 is used as it is. The values are returned
    // unchecked.
    const const_catchment_row values = table.row(row);
    return {values[static_cast<std::size_t>(columns.latitude)], values[static_cast<std::size_t>(columns.longitude)]};
}

geo_position checked_position(const catchment_table& table, int row, coordinate_columns columns,
                              const char* table_file) {
    // The latitude goes first, so a row with both coordinates out of range is reported for its
    // latitude.
    check_coordinate(table, row, columns.latitude, "sirka", latitude_bound, table_file);
    check_coordinate(table, row, columns.longitude, "delka", longitude_bound, table_file);
    return position_in_row(table, row, columns);
}

std::vector<geo_position> checked_positions(const catchment_table& table, coordinate_columns columns,
                                            const char* table_file) {
    std::vector<geo_position> positions;
    positions.reserve(static_cast<std::size_t>(table.rows));
    // Position r belongs to table row r; rows with NaN are kept so that the indices agree.
    for (int r = 0; r < table.rows; ++r) positions.push_back(checked_position(table, r, columns, table_file));
    return positions;
}

std::string swapped_columns_warning(std::span<const geo_position> positions, coordinate_columns columns,
                                    const column_names& names, const char* table_file) {
    // An empty text means no suspicion. The result is only a warning, and the columns stay as
    // given.
    if (!latitudes_look_like_longitudes(positions)) return "";
    return printf_text(warning_message::file_start, table_file) +
           printf_text(warning_message::coordinates_swapped, columns.latitude,
                       name_note(names, columns.latitude).c_str(), columns.longitude,
                       name_note(names, columns.longitude).c_str());
}

std::array<double, 3> unit_vector(const geo_position& position) {
    // An invalid position gets NaN in all three components, so every chord to it is NaN and not a
    // plausible number.
    if (!is_valid_position(position)) return {not_a_number, not_a_number, not_a_number};
    const double latitude = position.latitude * radians_per_degree;
    const double longitude = position.longitude * radians_per_degree;
    return {std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude), std::sin(latitude)};
}

// Each pointer must lead to three consecutive values. Between unit vectors the chord runs from 0
// to 2 and grows with the angle, so it ranks neighbours as the great circle does: points 90
// degrees apart are about 1.414 apart.
double chord(const double* a, const double* b) {
    const double dx = a[0] - b[0];
    const double dy = a[1] - b[1];
    const double dz = a[2] - b[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

sphere_point sphere_point_of(const geo_position& position) {
    if (!is_valid_position(position)) return {not_a_number, not_a_number, not_a_number};
    const double phi = position.latitude * radians_per_degree;
    // The cosine is stored with the point, so comparing one point with many does not compute it
    // again.
    return {phi, position.longitude * radians_per_degree, std::cos(phi)};
}

double haversine_angle(const sphere_point& a, const sphere_point& b) {
    const double half_phi = std::sin((b.phi - a.phi) / 2);
    // The squared sine needs no wrap at the 180th meridian: for longitudes 179 and -179 the half
    // difference is -179 degrees, whose squared sine equals that of 1 degree, so on the equator
    // the angle is 2 degrees.
    const double half_lambda = std::sin((b.lambda - a.lambda) / 2);
    const double h = half_phi * half_phi + a.cos_phi * b.cos_phi * half_lambda * half_lambda;
    // Rounding may carry sqrt(h) just past 1 for antipodes; a NaN stays NaN.
    const double root = std::sqrt(h);
    return 2 * std::asin(root > 1.0 ? 1.0 : root);
}

double great_circle_angle(const geo_position& a, const geo_position& b) {
    return haversine_angle(sphere_point_of(a), sphere_point_of(b));
}

double great_circle_km(const geo_position& a, const geo_position& b) {
    // The angle is in radians, so multiplying by the radius gives the arc length; an invalid
    // position on either side gives NaN.
    return earth_radius_km * great_circle_angle(a, b);
}
