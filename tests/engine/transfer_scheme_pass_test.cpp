// A target's pass under a scheme other than vyber_donoru's: the donor rule "the
// k nearest" takes the k nearest catchments the rules allow as donors, in
// table order, with no multiple, no screening and no max_darcu; the
// combination rule combines their parameters.
//
// One raw descriptor x, Euclidean distance, the donor rules of
// donor_rules_pass_test (catchments 2 and 4 are no donors), max_darcu 1:
//   ID            1     2     3     4     5
//   x             0     1     2     4.5   6
//   p1            10    20    30    40    60

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "data/catchment_table_file.h"
#include "engine/target_pass.h"

namespace {

const catchment_table parameter_table = parse_catchment_table("1 10\n2 20\n3 30\n4 40\n5 60\n", "p.txt");
const catchment_table combination_table = parse_catchment_table("1 0\n2 1\n3 2\n4 4.5\n5 6\n", "d.txt");

run_context context(transfer_scheme scheme, method_code method = method_code::md) {
    run_context run;
    run.settings.metric = metric_code::minkowski;
    run.settings.minkowski_p = 2.0;
    run.settings.root_mode = root_mode_code::root;
    run.settings.x_multiple = 1.0;  // today's rule would take the nearest alone
    run.settings.method = method;
    run.settings.deviation_limit = 0.0;  // and screen every candidate out
    run.parameters = make_parameter_lookup(parameter_table);
    run.basis = make_andrews_basis(1);
    const donor_rule_settings settings{0.5, 0.75, 1};
    run.rules = make_donor_rules(&settings, {0.9, 0.3, 0.8, std::numeric_limits<double>::quiet_NaN(), 0.7});
    run.scheme = scheme;
    run.traits = make_parameter_traits(parameter_table, {});
    return run;
}

target_result leave_one_out(const run_context& run, int table_row) {
    const donor_pool pool = make_donor_pool(run, combination_table, pool_curves::per_target);
    target_workspace workspace;
    target_result result;
    compute_target(run, pool, {pool.table_row(table_row), pool.pool_row_of(table_row), true, true, false}, workspace,
                   result);
    return result;
}

std::vector<double> ids_of(const std::vector<screening_record>& records) {
    std::vector<double> ids;
    for (const screening_record& record : records) ids.push_back(record.id);
    return ids;
}

TEST(EngineScheme, TheKNearestAllowedDonorsInTableOrder) {
    // 4 (no donor itself) at 4.5: of the donors 1, 3, 5 at 4.5, 2.5 and 1.5
    // the two nearest are 5 and 3, in table order 3, 5, both donors though
    // screening would reject them and max_darcu is 1.
    const target_result result = leave_one_out(context({.nearest_donors = 2}), 3);
    EXPECT_EQ(ids_of(result.candidates), (std::vector<double>{3, 5}));
    EXPECT_TRUE(std::isnan(result.candidates[0].score));
    EXPECT_EQ(result.donors, (std::vector<int>{0, 1}));
    EXPECT_EQ(result.source, parameter_source::donors);
    EXPECT_EQ(result.minimum_distance, 1.5);
    EXPECT_EQ(ids_of(result.transfer_records), (std::vector<double>{3, 5}));
    EXPECT_DOUBLE_EQ(result.parameters[0], (30 / 2.5 + 60 / 1.5) / (1 / 2.5 + 1 / 1.5));  // 48.75
    EXPECT_DOUBLE_EQ(result.deviations[0], 48.75 / 40 * 100 - 100);
    EXPECT_TRUE(result.curves.empty());

    // Every donor but itself where k exceeds them; no method needed.
    const target_result all = leave_one_out(context({.nearest_donors = 10}, method_code{0}), 0);
    EXPECT_EQ(ids_of(all.transfer_records), (std::vector<double>{3, 5}));
}

TEST(EngineScheme, TheCombinationRuleOfEitherDonorRule) {
    // The median of 30 (weight 0.4) and 60 (weight 2/3): 60.
    const target_result nearest =
        leave_one_out(context({.nearest_donors = 2, .combination = combination_rule::median}), 3);
    EXPECT_EQ(nearest.parameters, (std::vector<double>{60}));
    // Under today's rule with a limit every candidate passes: 4's candidate is
    // 5 alone (x_multiple 1), and every rule gives its parameters.
    run_context run = context({.combination = combination_rule::medoid});
    run.settings.deviation_limit = 2.0;
    const target_result screened = leave_one_out(run, 3);
    EXPECT_EQ(ids_of(screened.transfer_records), (std::vector<double>{5}));
    EXPECT_EQ(screened.parameters, (std::vector<double>{60}));
    EXPECT_EQ(screened.curves.size(), 2u * curve_points);
}

}  // namespace
