// Location as a member of a combination (docs/verdict.md, "Location inside the
// scheme"): its names, its scale and its distance term, worked out by hand.

#include "data/location_member.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/column_names.h"
#include "data/normalisation.h"
#include "support/stop_capture.h"

namespace {

TEST(LocationMember, NamesAndWhereItStands) {
    EXPECT_EQ(columns_text({2, 3, location_member(2)}), "2 3 polohax2");
    EXPECT_EQ(descriptor_set_label({"area", "lat", "lon"}, {1, location_member(0)}), "area polohax0.5");
    EXPECT_EQ(location_member_of("polohax4", "x"), location_member(3));
    EXPECT_EQ(location_member_of("plocha", "x"), std::nullopt);
    EXPECT_EQ(stop_of([] { location_member_of("polohax3", "volba --detail"); }),
              "volba --detail: 'polohax3' neni clen poloha (polohax0.5, polohax1, polohax2, polohax4, polohax8, polohax16, polohax32 nebo polohax64)\n");
    EXPECT_EQ(projected_width({4, 7, location_member(1)}), 5);
    EXPECT_EQ(projected_width({4, 7}), 2);
    EXPECT_EQ(with_location_last({location_member(1), 4, 7}, "x"), (combination{4, 7, location_member(1)}));
    EXPECT_EQ(stop_of([] { with_location_last({location_member(1), 4, location_member(2)}, "volba --sada"); }),
              "volba --sada: poloha je v kombinaci dvakrat\n");
    const column_list listed{{0, 0, false, "lon"}, {0, 0, false, "polohax1"}, {1, 1, false, ""}};
    EXPECT_EQ(members_of_list(listed, {"area", "lat", "lon"}, "--detail", "t.txt"),
              (std::vector<int>{3, 1, location_member(1)}));
}

TEST(LocationMember, OnlyTheEuclideanMetricMeasuresIt) {
    run_settings settings;
    settings.metric = metric_code::minkowski;
    settings.minkowski_p = 2.0;
    EXPECT_EQ(stop_of([&] { check_location_metric(settings, "poloha"); }), "accepted");
    settings.minkowski_p = 1.0;
    EXPECT_EQ(stop_of([&] { check_location_metric(settings, "polohax2"); }),
              "clen polohax2 jde jen s euklidovskou metrikou, typem metriky 1 s p = 2 v souboru "
              "settings/settings_clus.txt (je typ 1, p 1)\n");
    settings.metric = metric_code::canberra;
    settings.minkowski_p = 2.0;
    EXPECT_NE(stop_of([&] { check_location_metric(settings, "poloha"); }), "accepted");
}

// Three catchments on the equator at longitudes 0, 90 and 180 degrees: unit
// vectors (1, 0, 0), (0, 1, 0), (-1, 0, 0), chords sqrt 2, 2 and sqrt 2, mean
// (2 + 2 sqrt 2) / 3. One normalised descriptor 0, 1, 3: differences 1, 3, 2,
// mean 2. Scale 2 / ((2 + 2 sqrt 2) / 3) = 3 / (1 + sqrt 2) = 1.242641. With
// weight 2 the term between the first two is 2 x 1.242641 x sqrt 2 =
// 3.514719, and the Euclidean sum of the projected columns is 1 + 3.514719^2.
TEST(LocationMember, ScaleAndDistanceTerm) {
    catchment_table raw(3, 3);
    const double rows[3][3] = {{1, 0, 0}, {2, 0, 90}, {3, 0, 180}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) raw.row(r)[static_cast<std::size_t>(c)] = rows[r][c];
    catchment_locations locations = locations_of(raw, {1, 2});
    catchment_table normalised(3, 2);
    const double values[3] = {0, 1, 3};
    for (int r = 0; r < 3; ++r) {
        normalised.row(r)[0] = r + 1;
        normalised.row(r)[1] = values[r];
    }
    locations.scale = location_scale(normalised, locations);
    EXPECT_NEAR(locations.scale, 3.0 / (1.0 + std::sqrt(2.0)), 1e-12);

    catchment_table projected;
    project_combination(normalised, {1, location_member(2)}, projected, &locations);
    ASSERT_EQ(projected.width, 5);
    double sum = 0.0;
    for (int c = 1; c < projected.width; ++c) {
        const double difference = projected.row(0)[static_cast<std::size_t>(c)] - projected.row(1)[static_cast<std::size_t>(c)];
        sum += difference * difference;
    }
    const double term = 2.0 * locations.scale * std::sqrt(2.0);
    EXPECT_NEAR(term, 3.514719, 1e-6);
    EXPECT_NEAR(sum, 1.0 + term * term, 1e-12);
}

// A column whose values are all equal contributes exactly 0 to the scale,
// whatever rounding made of it: under normalisation 5 (x / sd) a constant
// column of 0.1 has an sd of a rounding, about 1e-17, and values near 1e16,
// where a sum of signed values kept their roundings. So normalisations 5 and 6,
// whose differences are equal by definition, give the same scale, and the
// constant column only adds one column of 0 to the mean over columns.
TEST(LocationMember, AConstantColumnAddsExactlyNothingToTheScale) {
    const int rows = 40;
    // ID, lat, lon, a constant, two descriptors.
    catchment_table raw(rows, 6);
    for (int r = 0; r < rows; ++r) {
        const double x = r;
        const double values[6] = {x + 1, 40 + std::fmod(x * 7.3, 9.0), -80 + std::fmod(x * 3.1, 11.0), 0.1,
                                  std::fmod(x * x * 0.37, 13.0), 100 + std::fmod(x * 5.9, 17.0)};
        for (int c = 0; c < 6; ++c) raw.row(r)[static_cast<std::size_t>(c)] = values[c];
    }
    const catchment_locations locations = locations_of(raw, {1, 2});
    const auto scale_under = [&](normalisation_code code, const combination& columns) {
        catchment_table projected;
        project_combination(normalise_descriptors(raw, code), columns, projected);
        return location_scale(projected, locations);
    };
    const double by_sd = scale_under(normalisation_code::by_sd, {3, 4, 5});
    const double z_score = scale_under(normalisation_code::z_score, {3, 4, 5});
    EXPECT_NEAR(by_sd / z_score, 1.0, 1e-12);
    // Without the constant column the mean over columns is over two, not three.
    EXPECT_NEAR(scale_under(normalisation_code::by_sd, {4, 5}) * 2.0 / 3.0 / by_sd, 1.0, 1e-12);
}

TEST(LocationMember, NoScaleWithoutTwoPlaces) {
    catchment_table raw(2, 3);
    for (int r = 0; r < 2; ++r) {
        raw.row(r)[0] = r + 1;
        raw.row(r)[1] = 45.0;
        raw.row(r)[2] = 10.0;
    }
    catchment_table normalised(2, 2);
    normalised.row(0)[1] = 0.0;
    normalised.row(1)[1] = 1.0;
    EXPECT_EQ(stop_of([&] { location_scale(normalised, locations_of(raw, {1, 2})); }),
              "volba --souradnice: pozorovana povodi nemaji dve ruzne polohy nebo zadny deskriptor dve ruzne hodnoty: "
              "clen poloha nelze merit\n");
}

}  // namespace
