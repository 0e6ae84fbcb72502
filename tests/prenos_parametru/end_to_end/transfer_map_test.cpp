// The transfer's map and GeoJSON with --souradnice (docs/prenos_parametru.md, part "Output files", and "Maps and
// GeoJSON", part "The transfer's map and GeoJSON").
//
// The folder of transfer_answers_test.cpp (donor_rules_fixture.h with the
// ungauged 10, 30 and 50 at x = 3, 9, 2), its descriptor tables given two more
// columns, latitude and longitude, which the combination (column 1) does not
// use, so the donors and weights stay as worked out there:
//   10: 1 (distance 3, weight 0.25), 3 (1, 0.75);   30: 3 (7, 0.3), 5 (3, 0.7);
//   50: 3 (1e-12, 1).
// Positions (latitude, longitude):
//   gauged 1 (0, 90), 2 (10, 10), 3 (0, -45), 4 (-10, 20), 5 (0, nan): no position
//   ungauged 10 (0, 0), 30 (0, 45), 50 (nan, 0): no position
// Great circles on the equator, 6371 km times the angle in radians:
//   10-1 and 30-3 a quarter, 6371 pi / 2; 10-3 an eighth, 6371 pi / 4.
// With --interval 0.2 the percentiles are 0, 100, 0 and 30 is far.

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <utility>
#include <vector>

#include "end_to_end/donor_rules_fixture.h"
#include "end_to_end/transfer_fixture.h"
#include "support/geojson_check.h"

namespace {

using namespace donor_rules_fixture;

const std::string folder_name = "output_data/prenos_MD_kombinace_1/";

void write_folder(const working_folder& folder) {
    folder.write_inputs(settings_clus, parameters, "1\t0\t0\t90\n2\t1\t10\t10\n3\t2\t0\t-45\n4\t4.5\t-10\t20\n5\t6\t0\tnan\n",
                        settings_deskriptory, combinations);
    folder.write(settings_path, rule_settings);
    folder.write(efficiency_path, efficiency_table);
    folder.write(transfer_fixture::ungauged_path, "10\t3\t0\t0\n30\t9\t0\t45\n50\t2\tnan\t0\n");
}

constexpr double pi = 3.14159265358979323846;
constexpr double quarter = 6371.0 * (pi / 2);
constexpr double eighth = 6371.0 * (pi / 4);

// The text with each number of "vzdalenost_km" replaced by K, and the
// numbers: the haversine's sine and arcsine may land an ulp or two from the
// hand's 6371 pi / 2.
std::string kilometres_taken_out(std::string text, std::vector<double>& kilometres) {
    const std::string name = "\"vzdalenost_km\":";
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        const std::size_t start = at + name.size();
        const std::size_t end = text.find('}', start);
        if (text.compare(start, end - start, "null") == 0) continue;
        double value = 0.0;
        std::from_chars(text.data() + start, text.data() + end, value);
        kilometres.push_back(value);
        text.replace(start, end - start, "K");
    }
    return text;
}

std::string point(const std::string& coordinates, const std::string& properties) {
    return "{\"type\":\"Feature\",\"geometry\":" +
           (coordinates.empty() ? std::string("null") : "{\"type\":\"Point\",\"coordinates\":" + coordinates + "}") +
           ",\"properties\":{" + properties + "}}";
}

std::string link(const std::string& coordinates, const std::string& properties) {
    return "{\"type\":\"Feature\",\"geometry\":" +
           (coordinates.empty() ? std::string("null")
                                : "{\"type\":\"LineString\",\"coordinates\":" + coordinates + "}") +
           ",\"properties\":{" + properties + "}}";
}

std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(PrenosMap, GeoJsonOfTheCatchmentsAndTheirDonorLinksAndThePageWithTheirLines) {
    const working_folder folder;
    write_folder(folder);
    const program_run run = transfer_fixture::run_transfer_tool(
        folder.root(), {"--interval", "0.2", "--kombinace", "1", "--souradnice", "2,3"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(run.out.find("zapsano: " + folder_name + "vzdalenost_od_pozorovanych_MD.txt\nzapsano: " + folder_name +
                           "prenos_MD.geojson\nzapsano: " + folder_name + "prenos_MD.html\nzapsano: 9 souboru "),
              std::string::npos)
        << run.out;

    const std::string geojson = folder.read(folder_name + "prenos_MD.geojson");
    EXPECT_EQ(geojson_faults(geojson), "");
    const std::string expected =
        "{\"type\":\"FeatureCollection\",\"features\":[\n" +
        point("[0,0]",
              "\"ID\":10,\"pocet_daru\":2,\"zdroj\":\"darci\",\"p1\":21.75,\"p2\":3.75,\"percentil\":0,\"daleko\":false") +
        ",\n" +
        point("[45,0]",
              "\"ID\":30,\"pocet_daru\":2,\"zdroj\":\"darci\",\"p1\":49.2,\"p2\":12.3,\"percentil\":100,\"daleko\":true") +
        ",\n" +
        point("", "\"ID\":50,\"pocet_daru\":1,\"zdroj\":\"darci\",\"p1\":24,\"p2\":6,\"percentil\":0,\"daleko\":false") +
        ",\n" +
        link("[[0,0],[90,0]]",
             "\"ID\":10,\"ID_darce\":1,\"vaha\":0.25,\"vzdalenost\":3,\"vzdalenost_km\":K") +
        ",\n" +
        link("[[0,0],[-45,0]]",
             "\"ID\":10,\"ID_darce\":3,\"vaha\":0.75,\"vzdalenost\":1,\"vzdalenost_km\":K") +
        ",\n" +
        link("[[45,0],[-45,0]]",
             "\"ID\":30,\"ID_darce\":3,\"vaha\":0.3,\"vzdalenost\":7,\"vzdalenost_km\":K") +
        ",\n" + link("", "\"ID\":30,\"ID_darce\":5,\"vaha\":0.7,\"vzdalenost\":3,\"vzdalenost_km\":null") + ",\n" +
        link("", "\"ID\":50,\"ID_darce\":3,\"vaha\":1,\"vzdalenost\":1e-12,\"vzdalenost_km\":null") + "\n]}\n";
    std::vector<double> kilometres;
    EXPECT_EQ(kilometres_taken_out(geojson, kilometres), expected);
    ASSERT_EQ(kilometres.size(), 3u);
    for (const auto& [value, expected_km] : {std::pair{kilometres[0], quarter}, {kilometres[1], eighth},
                                              {kilometres[2], quarter}})
        EXPECT_NEAR(value, expected_km, 1e-9);

    // The map: the donors 1 and 3 (5 has no valid position) and the ungauged
    // 10 and, far, 30 (50 has none); three lines of the five links, as wide as
    // 0.6 + 2.4 w: 1.2 (w 0.25), 2.4 (0.75), 1.32 (0.3), with one decimal.
    const std::string page = folder.read(folder_name + "prenos_MD.html");
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_EQ(count_of(page, "<svg "), 1u);
    EXPECT_EQ(count_of(page, "stroke=\"#7f7f7f\""), 4u);  // the three lines and the legend's sample
    for (const char* width : {"1.2", "2.4", "1.3"})
        EXPECT_EQ(count_of(page, std::string("stroke=\"#7f7f7f\" stroke-width=\"") + width + "\"/>"), 1u) << width;
    for (const char* legend : {"cara k darci, sirka podle vahy (3)", "pozorovane povodi, darce (2)",
                               "nepozorovane povodi (1)", "nepozorovane povodi daleko od pozorovanych (1)",
                               "nezakresleno (bez platnych souradnic): 2"})
        EXPECT_NE(page.find(legend), std::string::npos) << legend;
    EXPECT_NE(page.find("<title>ID 30: pocet daru 2, percentil minimalni vzdalenosti 100.0</title>"),
              std::string::npos);
}

// Without --interval there is no far flag: neither in the GeoJSON nor on the
// map; names in the tables name the columns of --souradnice and the
// parameters' properties.
TEST(PrenosMap, WithoutIntervalsAndWithNamedColumns) {
    const working_folder folder;
    write_folder(folder);
    folder.write("input_data/nenorm_deskriptory_povodi.txt",
                 "ID\tx\tlat\tlon\n" + folder.read("input_data/nenorm_deskriptory_povodi.txt"));
    folder.write("input_data/parametry_modelu.txt", "ID\tX1\tX2\n" + std::string(parameters));
    const program_run run =
        transfer_fixture::run_transfer_tool(folder.root(), {"--kombinace", "1", "--souradnice", "lat,lon"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string geojson = folder.read(folder_name + "prenos_MD.geojson");
    EXPECT_EQ(geojson_faults(geojson), "");
    EXPECT_NE(geojson.find("{\"type\":\"Point\",\"coordinates\":[0,0]},\"properties\":{\"ID\":10,\"pocet_daru\":2,"
                           "\"zdroj\":\"darci\",\"X1\":21.75,\"X2\":3.75}}"),
              std::string::npos)
        << geojson;
    const std::string page = folder.read(folder_name + "prenos_MD.html");
    EXPECT_EQ(page.find("daleko"), std::string::npos);
    EXPECT_NE(page.find("nepozorovane povodi (2)"), std::string::npos);
}

}  // namespace
