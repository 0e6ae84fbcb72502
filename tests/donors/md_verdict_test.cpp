#include "donors/md_verdict.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "donors/screening.h"

namespace {

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// The donors as the scores decide them: every curve scaled, every candidate scored.
std::vector<int> scored_donors(const std::vector<const double*>& raw, const std::vector<curve_extremes>& extremes,
                               double limit) {
    andrews_table table;
    scale_curves(raw, extremes, table);
    std::vector<int> donors;
    for (int c = 1; c < table.curve_count; ++c)
        if (is_md_donor(md_score(table.curve(0), table.curve(c)), limit)) donors.push_back(c - 1);
    return donors;
}

// Random targets and candidates near them, each checked at limits that fall
// on a candidate's exact score and one ulp either side of it (where only the
// score can decide), at random limits, and at 0, infinity and NaN; with
// twins, a NaN row, an infinite value and a set of flat zero curves among the
// trials. The verdicts must be those of the scores every time.
TEST(MdVerdict, SameDonorsAsTheScoresAtEveryLimit) {
    std::mt19937_64 generator(25);
    std::uniform_real_distribution<double> value(-2.0, 2.0);
    std::uniform_real_distribution<double> nearby(-0.05, 0.05);
    int exact_boundaries = 0;
    for (int trial = 0; trial < 300; ++trial) {
        const int n = 1 + trial % 6;
        const andrews_basis basis = make_andrews_basis(n);
        const int candidates = 1 + trial % 7;
        std::vector<std::vector<double>> rows(static_cast<std::size_t>(candidates) + 1,
                                              std::vector<double>(static_cast<std::size_t>(n) + 1, 0.0));
        for (int w = 1; w <= n; ++w) rows[0][w] = trial % 17 == 0 ? 0.0 : value(generator);
        for (std::size_t c = 1; c < rows.size(); ++c)
            for (int w = 1; w <= n; ++w) rows[c][w] = trial % 17 == 0 ? 0.0 : rows[0][w] + nearby(generator);
        if (trial % 5 == 0) rows[1] = rows[0];
        if (trial % 11 == 0) rows.back()[1] = nan;
        if (trial % 13 == 0) rows[0][n] = inf;

        std::vector<std::vector<double>> curves(rows.size(), std::vector<double>(curve_stride));
        std::vector<const double*> raw;
        std::vector<curve_extremes> extremes;
        for (std::size_t c = 0; c < rows.size(); ++c) {
            raw_curve(basis, rows[c].data(), curves[c].data());
            raw.push_back(curves[c].data());
            extremes.push_back(extremes_of(curves[c].data()));
        }
        andrews_table table;
        scale_curves(raw, extremes, table);
        std::vector<double> limits = {0.0, inf, nan, 0.1, std::uniform_real_distribution<double>(0.0, 0.2)(generator)};
        for (int c = 1; c < table.curve_count; ++c) {
            const double score = md_score(table.curve(0), table.curve(c));
            if (!std::isfinite(score)) continue;
            limits.insert(limits.end(), {score, std::nextafter(score, inf), std::nextafter(score, -inf)});
            ++exact_boundaries;
        }
        md_verdict_scratch scratch;
        for (const double limit : limits) {
            std::vector<int> donors;
            md_donor_positions(raw, extremes, limit, scratch, donors);
            EXPECT_EQ(donors, scored_donors(raw, extremes, limit)) << "trial " << trial << ", limit " << limit;
        }
    }
    EXPECT_GT(exact_boundaries, 500);
}

}  // namespace
