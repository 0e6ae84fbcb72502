// The distance, curve and screening kernels against a plain literal
// evaluation of their formulas (pow for every term, sine and cosine at every
// point, one pass per step): the results must be the same bits.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "data/descriptor_combinations.h"
#include "donors/andrews_curves.h"
#include "donors/candidate_search.h"
#include "donors/distance.h"
#include "donors/screening.h"

namespace {

// Exponents through a volatile, so that the library's pow is called.
volatile double opaque_exponent = 0.0;
// Passing the exponent through the volatile hides it from the compiler. With a visible constant
// such as 2.0, the call could become a multiplication, and the expected value would no longer come
// from the library's pow.
double library_pow(double x, double y) {
    opaque_exponent = y;
    return std::pow(x, opaque_exponent);
}

// There is no tolerance, so even 0.0 and -0.0 count as different. Only NaN is matched by kind,
// whatever its payload. A failed ASSERT_EQ returns from this helper alone, and the calling loop
// goes on.
void expect_same_bits(double actual, double expected, const char* what) {
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(actual)) << what;
    } else {
        ASSERT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(expected))
            << what << ": " << actual << " instead of " << expected;
    }
}

// Slot 0 holds an id from 0 to 999 and the descriptors follow at 1 to n, so loops over a row start
// at 1. Each call advances the shared generator: adding or reordering calls changes all later test
// data.
std::vector<double> random_row(std::mt19937_64& generator, int n, double scale) {
    std::normal_distribution<double> value(0.0, scale);
    std::vector<double> row{static_cast<double>(generator() % 1000)};
    for (int w = 1; w <= n; ++w) row.push_back(value(generator));
    return row;
}

TEST(LiteralEvaluation, MinkowskiDistances) {
    std::mt19937_64 generator(11);
    for (const double p : {2.0, 1.0, 3.0, 0.5, 1.5}) {
        // Mode 1 takes the root of the sum, mode 2 leaves the sum as it is.
        for (const int root_mode : {1, 2}) {
            run_settings settings;
            settings.metric = metric_code::minkowski;
            settings.minkowski_p = p;
            settings.root_mode = static_cast<root_mode_code>(root_mode);
            for (int i = 0; i < 20000; ++i) {
                const int n = 1 + static_cast<int>(generator() % 8);
                const double scale = i % 3 == 0 ? 1e5 : 1.0;
                const std::vector<double> a = random_row(generator, n, scale);
                const std::vector<double> b = random_row(generator, n, scale);
                double sum = 0.0;
                // The terms are added from w = 1 upwards. Floating-point addition depends on
                // order, so another order could change the last bits.
                for (int w = 1; w <= n; ++w) sum += library_pow(std::fabs(a[w] - b[w]), p);
                const double literal = root_mode == 1 ? library_pow(sum, 1.0 / p) : sum;
                expect_same_bits(catchment_distance(a.data(), b.data(), n, settings), literal, (std::to_string(p) + " " + std::to_string(root_mode)).c_str());
            }
        }
    }
}

// The curves of random rows, then their shift and common scaling, evaluated
// point by point as the formulas read.
std::vector<std::vector<double>> literal_curves(const std::vector<std::vector<double>>& rows, int n) {
    std::vector<double> grid;
    double running = -3.1714;
    // The step is added before the point is stored: the grid starts near -3.1714 + 0.0314 = -3.14
    // and ends near -3.1714 + 201 * 0.0314 = 3.14. Rounding accumulates in the running sum, so
    // computing each point directly from i could give other bits.
    for (int i = 0; i < 201; ++i) grid.push_back(running += 0.0314);
    std::vector<std::vector<double>> curves;
    for (const auto& x : rows) {
        std::vector<double> curve;
        for (int i = 0; i < 201; ++i) {
            double sum = 0.0;
            // Descriptors go in pairs that share a frequency: 2 and 3 use k = 1, 4 and 5 use k =
            // 2. With an even n the last sine has no cosine partner, hence the check below. With n
            // = 1 the loop adds nothing and the curve is constant.
            for (int w = 2; w <= n; w += 2) {
                const int k = w / 2;
                sum += x[w] * std::sin(static_cast<double>(k) * grid[i]);
                if (w + 1 <= n) sum += x[w + 1] * std::cos(static_cast<double>(k) * grid[i]);
            }
            // The constant term is added last, after all the waves; moving it to the front could
            // change the rounding.
            curve.push_back(sum + x[1] / library_pow(2.0, 0.5));
        }
        curves.push_back(curve);
    }
    for (auto& curve : curves) {
        // Starting at 0 means that only a curve dipping below 0 is shifted. NaN points fail the
        // comparison and are passed over.
        double minimum = 0.0;
        for (const double v : curve)
            if (v < minimum) minimum = v;
        for (double& v : curve) v = v - minimum;
    }
    // One maximum is taken over the target and all candidates together, after every curve has been
    // shifted, so the curves keep their relative heights.
    double maximum = 0.0;
    for (const auto& curve : curves)
        for (const double v : curve)
            if (v > maximum) maximum = v;
    // If no value is above 0, dividing would turn zeros into NaN (0 / 0), so the curves stay as
    // they are.
    if (maximum != 0.0)
        for (auto& curve : curves)
            for (double& v : curve) v = v / maximum;
    return curves;
}

double literal_md(const std::vector<double>& target, const std::vector<double>& candidate) {
    double largest = 0.0;
    for (int i = 0; i < 201; ++i) {
        double deviation = target[i] - candidate[i];
        if (deviation < 0) deviation = -deviation;
        // NaN has to be returned explicitly: the comparison below is false for it and would skip
        // the point.
        if (std::isnan(deviation)) return deviation;
        if (deviation > largest) largest = deviation;
    }
    return largest;
}

TEST(LiteralEvaluation, CurvesShiftScalingAndMaximumDeviations) {
    std::mt19937_64 generator(12);
    for (int trial = 0; trial < 400; ++trial) {
        const int n = 1 + trial % 9;
        const andrews_basis basis = make_andrews_basis(n);
        // Zero candidates is a valid draw and leaves the target curve alone to be shifted and
        // scaled.
        const int candidates = static_cast<int>(generator() % 12);
        std::vector<std::vector<double>> rows;
        // Row 0 is the target and rows 1 onwards are the candidates, the same numbering as the
        // curves compared below.
        for (int j = 0; j <= candidates; ++j) {
            rows.push_back(random_row(generator, n, trial % 2 ? 1.0 : 30.0));
            if (trial % 7 == 0 && j == 1) rows.back()[n] = std::numeric_limits<double>::quiet_NaN();
            if (trial % 5 == 0 && j == 2) rows.back()[1] = 50.0;  // a curve wholly above 0
        }
        std::vector<const double*> candidate_rows;
        for (int j = 1; j <= candidates; ++j) candidate_rows.push_back(rows[j].data());
        andrews_table table;
        compute_andrews_curves(basis, rows[0].data(), candidate_rows, table);

        const auto curves = literal_curves(rows, n);
        for (int c = 0; c <= candidates; ++c)
            for (int i = 0; i < 201; ++i) expect_same_bits(table.curve(c)[i], curves[c][i], "curve value");
        for (int c = 1; c <= candidates; ++c)
            expect_same_bits(md_score(table.curve(0), table.curve(c)), literal_md(curves[0], curves[c]), "MD score");
    }
}

}  // namespace

namespace {

// The smallest distance, the candidates and their distances of whole gauged
// sets, against the literal distances of every pair: far catchments may be
// skipped, but nothing that is printed or used may move. Targets are rows of
// the set (left out of their own gauged set) or catchments from outside it.
TEST(LiteralEvaluation, MinimumAndCandidatesOfWholeGaugedSets) {
    std::mt19937_64 generator(13);
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int trial = 0; trial < 3000; ++trial) {
        const int n = 1 + trial % 6;
        const int rows = trial % 10 == 0 ? 200 + static_cast<int>(generator() % 500) : 2 + static_cast<int>(generator() % 60);
        catchment_table table(rows, n + 1);
        std::normal_distribution<double> value(0.0, trial % 4 == 0 ? 1e5 : 1.0);
        for (int r = 0; r < rows; ++r) {
            table.row(r)[0] = r + 1;
            for (int w = 1; w <= n; ++w) table.row(r)[w] = value(generator);
        }
        // Twins at distance 0, a NaN row, huge and tiny values.
        if (trial % 3 == 0) std::copy(table.row(0).begin() + 1, table.row(0).end(), table.row(rows - 1).begin() + 1);
        if (trial % 5 == 0) table.row(rows / 2)[1] = nan;
        // The square of 1e200 overflows, so this row lies at an infinite distance from ordinary
        // rows.
        if (trial % 7 == 0) table.row(rows / 3)[n] = 1e200;
        if (trial % 11 == 0) table.row(rows / 4)[1] = table.row(0)[1] + 1e-170;
        run_settings settings;
        settings.metric = metric_code::minkowski;
        settings.minkowski_p = 2.0;
        settings.root_mode = static_cast<root_mode_code>(1 + trial % 2);
        // These reach the edges of the limit, multiple * minimum. With a minimum of 0, infinity
        // gives NaN and selects nothing, while -1.0 gives -0.0 and still selects rows at distance
        // 0. With a positive finite minimum, 0.0, 0.5 and -1.0 select nothing.
        const double multiples[] = {1.0, 1.3, 2.0, 4.0, 0.0, 0.5, inf, nan, -1.0};
        settings.x_multiple = multiples[trial % 9];

        const bool outside = trial % 13 == 0;
        const int target = outside ? -1 : static_cast<int>(generator() % rows);
        std::vector<double> outside_row = {0.0};
        // Every second outside target copies row 1's descriptors, so a target that is not in the
        // table can also have a gauged twin.
        for (int w = 1; w <= n; ++w) outside_row.push_back(trial % 26 == 0 ? table.row(1)[w] : value(generator));
        const double* target_row = outside ? outside_row.data() : table.row(target).data();
        const target_split split{&table, target};
        const euclidean_index index = make_euclidean_index(table);
        candidate_scratch scratch;
        candidate_list found;
        find_candidates(settings, table, index, target_row, target, scratch, found);
        const double minimum = found.minimum;
        std::vector<int> candidates;
        // The search reports rows of the whole table, while the literal list counts positions with
        // the target left out. With target 3, row 2 stays 2 and row 5 becomes 4; an outside target
        // shifts nothing.
        for (const int row : found.rows) candidates.push_back(target < 0 || row < target ? row : row - 1);

        std::vector<double> literal_ids, literal_distances;
        for (int i = 0; i < split.gauged_count(); ++i) {
            const double* a = target_row;
            const double* b = split.gauged_row(i).data();
            double sum = 0.0;
            for (int w = 1; w <= n; ++w) sum += library_pow(std::fabs(a[w] - b[w]), 2.0);
            literal_ids.push_back(b[0]);
            literal_distances.push_back(settings.root_mode == root_mode_code::root ? library_pow(sum, 0.5) : sum);
        }
        // NaN distances never replace the minimum, so it stays infinite if no distance is finite.
        double literal_minimum = inf;
        for (const double distance : literal_distances)
            if (literal_minimum > distance) literal_minimum = distance;
        std::vector<int> literal_candidates;
        for (int i = 0; i < split.gauged_count(); ++i)
            if (settings.x_multiple * literal_minimum >= literal_distances[i]) literal_candidates.push_back(i);

        expect_same_bits(minimum, literal_minimum, "minimum");
        // The order is compared too: candidates must come in ascending row order. Stopping here on
        // a mismatch keeps the loop below from pairing unrelated entries.
        ASSERT_EQ(candidates, literal_candidates) << "trial " << trial;
        for (std::size_t k = 0; k < candidates.size(); ++k) {
            // The id is read through the table row on one side and the gauged position on the
            // other, which also checks the index conversion above.
            EXPECT_EQ(table.id(found.rows[k]), literal_ids[candidates[k]]);
            expect_same_bits(found.distances[k], literal_distances[candidates[k]], "candidate distance");
        }
    }
}

}  // namespace
