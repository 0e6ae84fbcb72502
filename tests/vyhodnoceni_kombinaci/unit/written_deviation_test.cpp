// A deviation as the search scores it in memory equals, bit for bit, what the
// evaluation reads back from the deviation file that vyber_donoru writes with
// "%.4f" (docs/vyber_donoru.md, "Results"): ties, tiny and huge values included.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>

#include "common/number_format.h"
#include "scoring/combination_score.h"
#include "vyhodnoceni_kombinaci/result_files.h"

namespace {

double read_back(double deviation) {
    std::string line = "1.0000\t";
    append_fixed(line, deviation, 4);
    line += "\t\n";
    parameter_count_origin origin;
    deviation_rows rows;
    read_deviation_text(line, "odchylky.txt", origin, rows);
    return rows.values.at(0);
}

void expect_as_read(double deviation) {
    const double expected = read_back(deviation);
    const double written = deviation_as_written(deviation);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(written), std::bit_cast<std::uint64_t>(expected))
        << std::hexfloat << deviation << ": " << written << " instead of " << expected;
}

TEST(WrittenDeviation, EqualsTheValueReadBackFromTheFile) {
    // Halfway cases (exact in binary: x.xxxx5 with a power-of-two denominator)
    // and their neighbours, where the rounding of deviation * 10^4 decides.
    for (const double tie : {0.03125, 1.03125, 12.34565, 0.5 / 16384.0, 100.015625, 7.0 / 128.0}) {
        expect_as_read(tie);
        expect_as_read(std::nextafter(tie, 0.0));
        expect_as_read(std::nextafter(tie, 1e300));
    }
    for (const double value : {0.0, -0.0, 1e-300, -1e-300, 4e-5, 5e-5, 6e-5, 1e11, 8.9999e11, 9e11, 1.5e15, 1e300,
                               123.45675, -2.5})
        expect_as_read(value);
    std::mt19937_64 generator(21);
    std::uniform_real_distribution<double> magnitude(-6.0, 12.0);
    std::uniform_int_distribution<std::int64_t> tenths(0, 2000000000);
    for (int i = 0; i < 200000; ++i) {
        expect_as_read(std::pow(10.0, magnitude(generator)));
        // Values near four-decimal halfway points: k + 0.5 ten-thousandths.
        const double halfway = (static_cast<double>(tenths(generator)) + 0.5) / 1e4;
        expect_as_read(halfway);
        expect_as_read(std::nextafter(halfway, 0.0));
    }
    for (const double special : {INFINITY, -INFINITY, NAN}) {
        const double written = deviation_as_written(special);
        EXPECT_EQ(std::isnan(written), std::isnan(special));
        if (!std::isnan(special)) {
            EXPECT_EQ(written, special);
        }
    }
}

}  // namespace
