// The GeoJSON pieces of the maps (docs/maps.md, "Maps and GeoJSON"): JSON numbers
// that are valid JSON, [longitude, latitude] positions, null geometry for a
// position that is not valid, and a collection that passes the RFC 7946
// check; and that check itself catching the faults it is there for.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "report/geojson_text.h"
#include "support/geojson_check.h"

namespace {

constexpr double nan_value = std::numeric_limits<double>::quiet_NaN();
constexpr double inf_value = std::numeric_limits<double>::infinity();

TEST(GeojsonText, ValuesAreJson) {
    const struct {
        double value;
        const char* text;
    } numbers[] = {{0.0, "0"}, {10.0, "10"}, {112.5, "112.5"}, {-70.03653514187955, "-70.03653514187955"},
                   {0.1, "0.1"}, {1e-7, "1e-07"}, {nan_value, "null"}, {-nan_value, "null"},
                   {inf_value, "null"}, {-inf_value, "null"}};
    for (const auto& n : numbers) EXPECT_EQ(json_number(n.value), n.text) << n.text;
    EXPECT_EQ(json_string("a\"b\\c\td"), "\"a\\\"b\\\\c\\u0009d\"");
    EXPECT_EQ(json_boolean(true), "true");
    EXPECT_EQ(json_boolean(false), "false");
}

TEST(GeojsonText, PositionsAreLongitudeFirstAndNullWhereNotValid) {
    EXPECT_EQ(point_geometry(46.5, -70.25), "{\"type\":\"Point\",\"coordinates\":[-70.25,46.5]}");
    EXPECT_EQ(line_geometry(1, 2, 3, 4), "{\"type\":\"LineString\",\"coordinates\":[[2,1],[4,3]]}");
    EXPECT_EQ(point_geometry(90, 180), "{\"type\":\"Point\",\"coordinates\":[180,90]}");
    for (const auto& [latitude, longitude] :
         {std::pair{90.5, 0.0}, {-91.0, 0.0}, {0.0, 180.5}, {0.0, -181.0}, {nan_value, 0.0}, {0.0, inf_value}}) {
        EXPECT_EQ(point_geometry(latitude, longitude), "null") << latitude << " " << longitude;
        EXPECT_EQ(line_geometry(0.0, 0.0, latitude, longitude), "null") << latitude << " " << longitude;
    }
}

TEST(GeojsonText, CollectionPassesTheRfcCheck) {
    const std::string text = geojson_collection(
        {geojson_feature(point_geometry(46.5, -70.25), {{"ID", json_number(1)}, {"x", json_number(nan_value)}}),
         geojson_feature(point_geometry(nan_value, 3), {{"ID", json_number(2)}, {"jmeno", json_string("a\"b")}}),
         geojson_feature(line_geometry(1, 2, 3, 4), {{"vaha", json_number(0.25)}, {"ok", json_boolean(false)}})});
    EXPECT_EQ(geojson_faults(text), "") << text;
    EXPECT_EQ(text.substr(0, 41), "{\"type\":\"FeatureCollection\",\"features\":[\n");
    EXPECT_EQ(geojson_faults(geojson_collection({})), "");
}

// The check finds each fault of a document that is otherwise fine.
TEST(GeojsonText, RfcCheckCatchesFaults) {
    const std::string point = "{\"type\":\"Point\",\"coordinates\":[10,50]}";
    const auto document = [](const std::string& feature) {
        return "{\"type\":\"FeatureCollection\",\"features\":[" + feature + "]}";
    };
    const auto feature = [](const std::string& geometry, const std::string& properties = "{\"a\":1}") {
        return "{\"type\":\"Feature\",\"geometry\":" + geometry + ",\"properties\":" + properties + "}";
    };
    ASSERT_EQ(geojson_faults(document(feature(point))), "");
    const struct {
        const char* name;
        std::string text;
    } faults[] = {
        {"nan literal", document(feature(point, "{\"a\":nan}"))},
        {"NaN literal", document(feature(point, "{\"a\":NaN}"))},
        {"inf literal", document(feature(point, "{\"a\":inf}"))},
        {"trailing comma", document(feature(point, "{\"a\":1,}"))},
        {"leading zero", document(feature(point, "{\"a\":01}"))},
        {"bare point", document(feature(point, "{\"a\":1.}"))},
        {"text behind", document(feature(point)) + "x"},
        {"latitude first", document(feature("{\"type\":\"Point\",\"coordinates\":[50,170]}"))},
        {"longitude out", document(feature("{\"type\":\"Point\",\"coordinates\":[180.5,0]}"))},
        {"three numbers", document(feature("{\"type\":\"Point\",\"coordinates\":[1,2,3]}"))},
        {"short line", document(feature("{\"type\":\"LineString\",\"coordinates\":[[1,2]]}"))},
        {"unknown geometry", document(feature("{\"type\":\"Circle\",\"coordinates\":[1,2]}"))},
        {"feature with coordinates",
         document("{\"type\":\"Feature\",\"geometry\":null,\"properties\":{},\"coordinates\":[1,2]}")},
        {"geometry with properties", document(feature("{\"type\":\"Point\",\"coordinates\":[1,2],\"properties\":{}}"))},
        {"collection with crs", "{\"type\":\"FeatureCollection\",\"features\":[],\"crs\":{}}"},
        {"wrong top type", "{\"type\":\"Feature\",\"features\":[]}"},
        {"feature type", document("{\"type\":\"feature\",\"geometry\":null,\"properties\":{}}")},
        {"no properties", document("{\"type\":\"Feature\",\"geometry\":null}")},
        {"repeated member", document(feature(point, "{\"a\":1,\"a\":2}"))},
    };
    for (const auto& f : faults) EXPECT_NE(geojson_faults(f.text), "") << f.name << ": " << f.text;
}

}  // namespace
