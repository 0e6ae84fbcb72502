// Where the catchments lie (data/geography): what a valid position is, how
// the columns of --souradnice are resolved, how a table's positions are
// checked and warned about, and the measures on the sphere, worked out by
// hand.

#include "data/geography.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "support/stop_capture.h"

namespace {

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// A table of ID, lat, lon rows read from lines 2, 3, ... of a file whose
// header names the columns.
catchment_table positions_table(const std::vector<std::pair<double, double>>& rows) {
    catchment_table table(static_cast<int>(rows.size()), 3);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const catchment_row row = table.row(static_cast<int>(r));
        row[0] = static_cast<double>(r + 1);
        row[1] = rows[r].first;
        row[2] = rows[r].second;
        table.lines.push_back(static_cast<int>(r) + 2);
    }
    table.names = {"lat", "lon"};
    return table;
}

const char file[] = "input_data/nenorm_deskriptory_povodi.txt";
const std::string hint = "; volba --souradnice bere sloupce v poradi SIRKA,DELKA\n";

// The cases every tool meets alike: a position is valid, no position (a NaN
// in either coordinate: passes the check), or a fault that stops.
TEST(Geography, ValidPositionsAndTheChecksStops) {
    const struct {
        const char* name;
        double latitude, longitude;
        bool valid;
        std::string stop;  // "accepted" where the check lets it pass
    } cases[] = {
        {"valid", 45.5, -70.25, true, "accepted"},
        {"on the bounds", -90, 180, true, "accepted"},
        {"NaN latitude", nan, 20, false, "accepted"},
        {"NaN longitude", 10, nan, false, "accepted"},
        {"95 degrees", 95, 10, false,
         std::string("soubor ") + file + ", radek 2, sloupec 1 (lat): zemepisna sirka 95 je mimo -90 az 90 stupnu" + hint},
        {"360 degrees", 45, 360, false,
         std::string("soubor ") + file + ", radek 2, sloupec 2 (lon): zemepisna delka 360 je mimo -180 az 180 stupnu" +
             hint},
        {"a missing-data code", -9999, 10, false,
         std::string("soubor ") + file + ", radek 2, sloupec 1 (lat): zemepisna sirka -9999 je mimo -90 az 90 stupnu" +
             hint},
        {"an infinity", 10, -inf, false,
         std::string("soubor ") + file + ", radek 2, sloupec 2 (lon): zemepisna delka -inf je mimo -180 az 180 stupnu" +
             hint},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(is_valid_position({c.latitude, c.longitude}), c.valid) << c.name;
        const catchment_table table = positions_table({{c.latitude, c.longitude}});
        EXPECT_EQ(stop_of([&] { checked_positions(table, {1, 2}, file); }), c.stop) << c.name;
        // No position has no point on the sphere either.
        EXPECT_EQ(std::isnan(unit_vector({c.latitude, c.longitude})[0]), !c.valid) << c.name;
    }
    // The first fault from the top stops, on its own line of the file.
    const catchment_table two = positions_table({{45, 10}, {nan, 10}, {45, 190}, {95, 10}});
    EXPECT_EQ(stop_of([&] { checked_positions(two, {1, 2}, file); }),
              std::string("soubor ") + file + ", radek 4, sloupec 2 (lon): zemepisna delka 190 je mimo -180 az 180 stupnu" +
                  hint);
}

TEST(Geography, ResolvingTheColumns) {
    const column_names names = {"area", "lat", "lon"};
    const auto named = [](const char* name) { return column_list_item{0, 0, false, name}; };
    const auto numbered = [](int column) { return column_list_item{column, column, false, ""}; };
    const coordinate_columns columns = resolve_coordinate_columns({named("lat"), numbered(3)}, names, 3, file);
    EXPECT_EQ(columns.latitude, 2);
    EXPECT_EQ(columns.longitude, 3);
    EXPECT_EQ(stop_of([&] { resolve_coordinate_columns({named("lat"), numbered(2)}, names, 3, file); }),
              std::string("volba --souradnice: sirka i delka jsou sloupec 2 (lat) souboru ") + file +
                  "; zadejte dva ruzne sloupce SIRKA,DELKA\n");
    EXPECT_EQ(stop_of([&] { resolve_coordinate_columns({numbered(2), numbered(4)}, names, 3, file); }),
              std::string("volba --souradnice: deskriptor 4 neexistuje v souboru ") + file + " (1 az 3)\n");
    EXPECT_EQ(stop_of([&] { resolve_coordinate_columns({named("sirka"), numbered(3)}, names, 3, file); }),
              std::string("volba --souradnice: deskriptor 'sirka' neni v zahlavi souboru ") + file +
                  "; zahlavi ma nazvy area, lat, lon\n");
}

// Latitudes that look like longitudes: most beyond 60 degrees, spread wider
// than the longitudes, every longitude within 90.
TEST(Geography, SwappedColumnsAreWarnedAbout) {
    const std::string warning = std::string("varovani: soubor ") + file +
                                ": sloupec 1 (lat) volby --souradnice ma hodnoty jako zemepisna delka (vetsinou za -60 "
                                "az 60 stupnu, s vetsim rozpetim nez sloupec 2 (lon)): volba bere sloupce v poradi "
                                "SIRKA,DELKA\n";
    const struct {
        const char* name;
        std::vector<geo_position> positions;
        bool warned;
    } cases[] = {
        {"New England swapped", {{-70, 45}, {-71, 46}, {-80, 40}, {-72, 44}, {nan, 43}}, true},
        {"New England", {{45, -70}, {46, -71}, {40, -80}, {44, -72}}, false},
        {"Scandinavia", {{58, 5}, {62, 10}, {70, 30}, {66, 20}}, false},
        {"a longitude beyond 90", {{-70, 45}, {-71, 46}, {-80, 95}}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(swapped_columns_warning(c.positions, {1, 2}, {"lat", "lon"}, file), c.warned ? warning : "")
            << c.name;
}

TEST(Geography, AnglesChordsAndKilometres) {
    const double pi = std::numbers::pi;
    const struct {
        geo_position a, b;
        double angle;
    } cases[] = {
        {{0, 0}, {0, 90}, pi / 2}, {{0, 0}, {90, 0}, pi / 2},   {{0, 0}, {0, 180}, pi},
        {{-90, 0}, {90, 0}, pi},   {{45, 10}, {45, 10}, 0},     {{0, 179}, {0, -179}, 2 * pi / 180},
        // A quarter of a meridian away from the pole, at any longitude.
        {{90, 0}, {0, 123}, pi / 2},
    };
    for (const auto& c : cases) {
        const double angle = great_circle_angle(c.a, c.b);
        EXPECT_NEAR(angle, c.angle, 1e-15) << c.a.latitude << ' ' << c.a.longitude;
        // The chord of the unit vectors is 2 sin(angle / 2).
        EXPECT_NEAR(chord(unit_vector(c.a).data(), unit_vector(c.b).data()), 2 * std::sin(c.angle / 2), 1e-15);
        EXPECT_DOUBLE_EQ(great_circle_km(c.a, c.b), earth_radius_km * angle);
    }
    EXPECT_EQ(great_circle_angle({0, 0}, {0, -10}), great_circle_angle({0, 0}, {0, 10}));
    // No position, in either coordinate of either point, measures nothing.
    EXPECT_TRUE(std::isnan(great_circle_angle({10, nan}, {10, 20})));
    EXPECT_TRUE(std::isnan(great_circle_angle({10, 20}, {nan, 20})));
    EXPECT_TRUE(std::isnan(great_circle_km({10, 20}, {10, 200})));
}

}  // namespace
