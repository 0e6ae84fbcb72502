#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/catchment_table.h"
#include "common/run_settings.h"
#include "data/descriptor_combinations.h"
#include "data/geography.h"

// The location of the catchments as a member of a combination, beside its
// descriptors. Its distance term is the chord between two catchments' points
// on the unit sphere, from their latitudes and longitudes in degrees, times
// w * scale, where w is the member's weight:
//   unit(lat, lon) = (cos lat cos lon, cos lat sin lon, sin lat)
// and the member adds three columns to the combination's table, the unit
// vector times w * scale, whose squared differences sum to the square of that
// term. So the member is exact under the Euclidean metric (Minkowski with
// p = 2), which sums the squared differences of the columns, and only there:
// another metric would measure the three columns, not the chord.
//
// The scale makes a weight of 1 worth one average descriptor: it is the mean,
// over the descriptor columns, of the mean absolute difference of a column's
// normalised values over all pairs of gauged catchments, divided by the mean
// chord over all pairs of gauged catchments. A weight of 2 then counts location
// as much as four such descriptors in the sum of squares.
//
// The three columns come after the combination's descriptors, wherever the
// member is written, and are also three more coefficients of its Andrews
// curve: the screening compares the catchments' locations with their
// descriptors.
//
// In a combination's columns the member is a negative code,
// -(1 + the index of its weight in location_weights), written "polohax<w>".
// A search over location weighs its first plain_location_weight_count
// weights, and every one where it searches the schemes too.
inline constexpr double location_weights[] = {0.5, 1.0, 2.0, 4.0, 8.0, 16.0, 32.0, 64.0};
inline constexpr int location_weight_count = 8;
inline constexpr int plain_location_weight_count = 6;
// The weight of a member alone in its set: there a weight scales every
// distance and curve alike, so it changes nothing.
inline constexpr int lone_location_weight_index = 1;

constexpr bool is_location_member(int member) { return member < 0; }
constexpr int location_member(int weight_index) { return -(1 + weight_index); }
double location_weight(int member);
std::string location_member_text(int member);

// "polohax0.5", "polohax1", "polohax2", "polohax4", "polohax8",
// "polohax16", "polohax32" or "polohax64": the member. A token
// that begins with "poloha" but is none of them is refused with its own
// message (stops, naming where it came from); any other token is no member.
std::optional<int> location_member_of(std::string_view token, const char* where);

// Whether a token is meant as a location member: it begins with "poloha".
bool names_location_member(std::string_view token);
// Location at the first `weights` weights, in the order of location_weights.
std::vector<int> all_location_members(int weights);

bool has_location_member(const combination& columns);
// The columns a combination takes in its table, the ID left out.
int projected_width(const combination& columns);
// The combination with its location member moved behind the descriptors;
// stops when it has two (naming where the set came from).
combination with_location_last(combination columns, const char* where);

// Location members need the Euclidean metric; stops otherwise, naming the
// member ("polohax2", or "poloha" for all of them).
void check_location_metric(const run_settings& settings, const std::string& member);

// The unit vectors of the rows of a table (3 values a row, in table order),
// and the scale their chords are measured on.
struct catchment_locations {
    std::vector<double> unit;
    double scale = 0.0;
};

// The unit vectors of every row of a raw descriptor table, from its columns
// of latitude and longitude in degrees (data/geography); a row without a
// valid position has NaN ones, so it is never near another catchment.
catchment_locations locations_of(const catchment_table& raw_descriptors, coordinate_columns columns);

// The locations of a raw gauged descriptor table with their scale, from its
// normalised table (location_scale below).
catchment_locations scaled_locations(const catchment_table& raw_gauged, coordinate_columns columns,
                                     const catchment_table& normalised_gauged);

// The scale, from the normalised descriptor table of the gauged catchments and
// their locations (the same rows); stops when the catchments have no two
// distinct finite locations or no two distinct descriptor values.
double location_scale(const catchment_table& normalised_gauged, const catchment_locations& gauged);

// A location member's three values for row `row` of the locations: the unit
// vector times (weight * scale).
void put_location_values(const catchment_locations& locations, int member, int row, double* out);

// Appends a location member's three columns to a combination table made of
// the same rows as the locations: the unit vector times (weight * scale).
void append_location_columns(const catchment_locations& locations, int member, catchment_table& combination_table);
