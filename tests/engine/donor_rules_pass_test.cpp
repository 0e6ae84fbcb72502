// The donor rules in the engine: a catchment below min_ucinnost_darce is no
// row of the pool (never a candidate, and no part of the smallest distance)
// yet still a leave-one-out target from outside it; max_darcu cuts the donors,
// and a fallback to the candidates, to the nearest ones in candidate order.
//
// One raw descriptor x, Euclidean distance, candidates within 3 times the
// nearest, MD with limit 2 (every candidate of a one-descriptor curve passes):
//   ID            1     2     3     4     5
//   x             0     1     2     4.5   6
//   p1            10    20    30    40    60
//   efficiency    0.9   0.3   0.8   nan   0.7     min_ucinnost_darce 0.5: donors 1, 3, 5

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "data/catchment_table_file.h"
#include "engine/target_pass.h"

namespace {

const catchment_table parameter_table = parse_catchment_table("1 10\n2 20\n3 30\n4 40\n5 60\n", "p.txt");
const catchment_table combination_table = parse_catchment_table("1 0\n2 1\n3 2\n4 4.5\n5 6\n", "d.txt");

run_context context(double deviation_limit, int max_donors) {
    run_context run;
    run.settings.metric = metric_code::minkowski;
    run.settings.minkowski_p = 2.0;
    run.settings.root_mode = root_mode_code::root;
    run.settings.x_multiple = 3.0;
    run.settings.method = method_code::md;
    run.settings.deviation_limit = deviation_limit;
    run.parameters = make_parameter_lookup(parameter_table);
    run.basis = make_andrews_basis(1);
    const donor_rule_settings settings{0.5, 0.75, max_donors};
    run.rules = make_donor_rules(&settings, {0.9, 0.3, 0.8, std::numeric_limits<double>::quiet_NaN(), 0.7});
    return run;
}

target_result leave_one_out(const run_context& run, int table_row, bool fallback = false) {
    const donor_pool pool = make_donor_pool(run, combination_table, pool_curves::per_target);
    target_workspace workspace;
    target_result result;
    compute_target(run, pool, {pool.table_row(table_row), pool.pool_row_of(table_row), false, true, fallback},
                   workspace, result);
    return result;
}

std::vector<double> ids_of(const std::vector<screening_record>& records) {
    std::vector<double> ids;
    for (const screening_record& record : records) ids.push_back(record.id);
    return ids;
}

TEST(EngineDonorRules, AnIneligibleCatchmentIsNoCandidateButStillATarget) {
    const run_context run = context(2.0, 0);
    const donor_pool pool = make_donor_pool(run, combination_table, pool_curves::per_target);
    EXPECT_EQ(pool.rows.rows, 3);
    EXPECT_EQ(pool.table_row_count(), 5);
    EXPECT_EQ(pool.pool_row_of(0), 0);
    EXPECT_EQ(pool.pool_row_of(1), -1);
    EXPECT_EQ(pool.pool_row_of(4), 2);

    // 1's nearest catchment would be 2 at 1; among the donors it is 3 at 2,
    // and 5 at 6 = 3 x 2 is a candidate too.
    const target_result first = leave_one_out(run, 0);
    EXPECT_EQ(first.minimum_distance, 2.0);
    EXPECT_EQ(ids_of(first.candidates), (std::vector<double>{3, 5}));

    // 2 itself, no donor, is a target with every donor as a possible one.
    const target_result second = leave_one_out(run, 1);
    EXPECT_EQ(second.minimum_distance, 1.0);
    EXPECT_EQ(ids_of(second.transfer_records), (std::vector<double>{1, 3}));
    EXPECT_EQ(second.parameters, (std::vector<double>{20.0}));
}

TEST(EngineDonorRules, TheCapKeepsTheNearestDonorsInCandidateOrder) {
    // 4 at 4.5: candidates 1 (4.5), 3 (2.5), 5 (1.5), all donors; two kept.
    const target_result capped = leave_one_out(context(2.0, 2), 3);
    EXPECT_EQ(ids_of(capped.candidates), (std::vector<double>{1, 3, 5}));
    EXPECT_EQ(capped.donors, (std::vector<int>{1, 2}));
    EXPECT_EQ(ids_of(capped.transfer_records), (std::vector<double>{3, 5}));
    EXPECT_DOUBLE_EQ(capped.parameters[0], (30 / 2.5 + 60 / 1.5) / (1 / 2.5 + 1 / 1.5));  // 48.75
    EXPECT_EQ(capped.curves.size(), 3u * curve_points);

    const target_result uncapped = leave_one_out(context(2.0, 0), 3);
    EXPECT_EQ(uncapped.donors, (std::vector<int>{0, 1, 2}));
}

TEST(EngineDonorRules, AFallbackToTheCandidatesIsCutLikeTheDonors) {
    // Limit 0: no MD score is below it, so no donor.
    const target_result fallback = leave_one_out(context(0.0, 2), 3, true);
    EXPECT_EQ(fallback.donor_count(), 0);
    EXPECT_EQ(fallback.source, parameter_source::candidates);
    EXPECT_EQ(ids_of(fallback.transfer_records), (std::vector<double>{3, 5}));
    EXPECT_EQ(fallback.curves.size(), 3u * curve_points);
}

}  // namespace
