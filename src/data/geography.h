#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "common/catchment_table.h"
#include "common/command_line.h"

// Where the catchments lie, one room for every tool: the two descriptor
// columns of --souradnice (latitude, then longitude, in degrees), each row's
// position read from them and checked, and the measures on the sphere that
// the baselines, the maps, the GeoJSON files and the location member take.
//
// A position is valid only when both coordinates are finite, the latitude
// within [-90, 90] and the longitude within [-180, 180]. A NaN in either is
// no position: the catchment is nobody's neighbour (no spatial-proximity
// donor, never near under a location member) and is drawn nowhere. A finite
// coordinate beyond its range (95, 360, a code such as -9999) is a fault of
// the table and stops the run where it is read, since swapped or mistyped
// columns would otherwise measure nonsense without a word.

// The two columns of --souradnice once their names are looked up (from 1,
// the first value column after the ID).
struct coordinate_columns {
    int latitude = 0;
    int longitude = 0;
};

struct geo_position {
    double latitude = 0.0;
    double longitude = 0.0;
};

bool is_valid_position(const geo_position& position);

// The columns of --souradnice in a descriptor table (its file, its value
// columns' names, empty without a header, and their number), by number or by
// name. Stops for a name the header does not have (or a table without one),
// for a column beyond the table and for latitude and longitude naming the
// same column ("lat,2" where lat is column 2).
coordinate_columns resolve_coordinate_columns(const column_list& given, const column_names& names,
                                              int value_count, const char* table_file);

// A row's position as the table gives it, unchecked.
geo_position position_in_row(const catchment_table& table, int row, coordinate_columns columns);

// A row's position, checked: a finite latitude beyond ±90 or longitude beyond
// ±180, or an infinite one, stops, naming the file, the row's line, the column
// (and its name) and the value; a NaN passes as no position.
geo_position checked_position(const catchment_table& table, int row, coordinate_columns columns,
                              const char* table_file);

// Every row's checked position, in table order (the first fault from the top
// stops).
std::vector<geo_position> checked_positions(const catchment_table& table, coordinate_columns columns,
                                            const char* table_file);

// The warning line (with its "varovani: soubor ..." start) when the latitudes
// look like longitudes, else empty: more than half of the finite latitudes
// beyond ±60°, their spread (max - min) wider than the longitudes', and
// every longitude within ±90°. The order is SIRKA,DELKA, and swapped columns
// within range would otherwise run. `names` are the table's column names.
std::string swapped_columns_warning(std::span<const geo_position> positions, coordinate_columns columns,
                                    const column_names& names, const char* table_file);

// The point on the unit sphere, (cos lat cos lon, cos lat sin lon, sin lat);
// NaN in all three for no position.
std::array<double, 3> unit_vector(const geo_position& position);

// The straight-line distance between two points of the unit sphere (three
// values each), 2 sin(θ/2) for their central angle θ.
double chord(const double* a, const double* b);

// A position in radians with the cosine of its latitude, for measuring it
// against many others; NaN throughout for no position.
struct sphere_point {
    double phi = 0.0;
    double lambda = 0.0;
    double cos_phi = 0.0;
};
sphere_point sphere_point_of(const geo_position& position);

// The haversine formula on the unit sphere: phi = lat * (pi / 180),
// a = sin((phi2 - phi1) / 2)^2 + cos(phi1) * cos(phi2) * sin((lambda2 - lambda1) / 2)^2,
// angle = 2 * asin(min(1, sqrt(a))), in radians; NaN where either point is
// no position.
double haversine_angle(const sphere_point& a, const sphere_point& b);
double great_circle_angle(const geo_position& a, const geo_position& b);

// The great-circle distance in kilometres on a sphere of radius
// earth_radius_km; NaN where either is no position.
inline constexpr double earth_radius_km = 6371.0;
double great_circle_km(const geo_position& a, const geo_position& b);
