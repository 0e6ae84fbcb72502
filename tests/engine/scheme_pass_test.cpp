// One target's pass under several schemes at once gives each scheme what
// compute_target gives under it alone, to the bit: the donors shared (the
// candidates' rule screened once, the k nearest found once for the largest
// k) change nothing.

#include "engine/scheme_pass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>


namespace {

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(SchemePass, EachSchemeAsComputedAlone) {
    // Coarse descriptors, so that many catchments lie at equal distances;
    // the second parameter changes sign, the third is positive.
    std::mt19937 random(11);
    std::uniform_int_distribution<int> coarse(0, 6);
    std::uniform_real_distribution<double> value(0.5, 9.5);
    const int rows = 150;
    catchment_table descriptors(rows, 4);
    catchment_table parameters(rows, 4);
    for (int r = 0; r < rows; ++r) {
        descriptors.row(r)[0] = parameters.row(r)[0] = r + 1;
        for (int w = 1; w <= 3; ++w) descriptors.row(r)[w] = coarse(random) * 0.5;
        parameters.row(r)[1] = value(random);
        parameters.row(r)[2] = value(random) - 5.0;
        parameters.row(r)[3] = std::round(value(random));
    }
    run_context run;
    run.settings.metric = metric_code::minkowski;
    run.settings.minkowski_p = 2.0;
    run.settings.root_mode = root_mode_code::root;
    run.settings.x_multiple = 1.5;
    run.settings.method = method_code::md;
    run.settings.deviation_limit = 0.3;
    run.parameters = make_parameter_lookup(parameters);
    run.basis = make_andrews_basis(3);
    const donor_rule_settings capped{-INFINITY, -INFINITY, 4};
    run.rules = make_donor_rules(&capped, {});
    run.traits = make_parameter_traits(parameters, {});
    const donor_pool pool = make_donor_pool(run, descriptors, pool_curves::computed_once);

    std::vector<transfer_scheme> schemes;
    for (const int donors : {0, 1, 2, 3, 7, 30})
        for (const combination_rule_row& rule : all_combination_rules()) schemes.push_back({donors, rule.code});
    scheme_workspace together;
    scheme_outcomes outcomes;
    target_workspace alone;
    target_result result;
    for (int target = 0; target < rows; target += 3) {
        target_request request{pool.table_row(target), pool.pool_row_of(target), true, false, false};
        request.scores = false;
        compute_target_schemes(run, pool, request, schemes, together, outcomes);
        for (std::size_t s = 0; s < schemes.size(); ++s) {
            compute_target(run, schemes[s], pool, request, alone, result);
            ASSERT_EQ(outcomes.has_donors[s] != 0, result.donor_count() > 0) << target << " " << s;
            for (std::size_t h = 0; h < 3; ++h)
                ASSERT_TRUE(same_bits(outcomes.deviations[s * 3 + h], result.deviations[h]))
                    << "target " << target << ", scheme " << s << ", parameter " << h << ": "
                    << outcomes.deviations[s * 3 + h] << " against " << result.deviations[h];
        }
    }
}

}  // namespace
