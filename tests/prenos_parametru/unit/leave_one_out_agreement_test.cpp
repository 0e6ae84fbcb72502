// A transfer is the leave-one-out pass of a catchment that is not in the pool
// (docs/prenos_parametru.md, part "What
// it computes"). With raw descriptors (normalisation 1), so that moving a
// catchment out of the gauged tables moves no other catchment on the scale,
// every gauged catchment X of the example and every combination of its list:
// X as a row of the whole pool, excluded from its own donors, and X as an
// outside catchment against the pool without it give the same bits of the
// minimum distance, the candidates with their distances and scores, the
// donors, the transfer records, the parameters and the curves. Under the
// example's MD settings, under CE, and under a metric without the Euclidean
// index (Canberra).

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/catchment_table_file.h"
#include "data/descriptor_combinations.h"
#include "data/normalisation.h"
#include "engine/target_pass.h"
#include "support/working_folder.h"
#include "working_folder/run_settings_file.h"

namespace {

const std::filesystem::path example = std::filesystem::path(VYBER_DONORU_SOURCE_DIR) / "examples/new_england";

catchment_table example_table(const char* name) {
    return parse_catchment_table(read_file(example / "input_data" / name), name);
}

// The table without its row `skipped`.
catchment_table without_row(const catchment_table& table, int skipped) {
    catchment_table rest(table.rows - 1, table.width);
    for (int r = 0, out = 0; r < table.rows; ++r)
        if (r != skipped) std::copy(table.row(r).begin(), table.row(r).end(), rest.row(out++).begin());
    return rest;
}

// The table of row `kept` alone.
catchment_table only_row(const catchment_table& table, int kept) {
    catchment_table row(1, table.width);
    std::copy(table.row(kept).begin(), table.row(kept).end(), row.row(0).begin());
    return row;
}

std::vector<std::uint64_t> bits(const std::vector<double>& values) {
    std::vector<std::uint64_t> out;
    for (const double value : values) out.push_back(std::bit_cast<std::uint64_t>(value));
    return out;
}

std::vector<std::uint64_t> bits(const std::vector<screening_record>& records) {
    std::vector<std::uint64_t> out;
    for (const screening_record& record : records)
        for (const double value : {record.id, record.distance, record.score})
            out.push_back(std::bit_cast<std::uint64_t>(value));
    return out;
}

// The pass of one catchment through the engine, as the tools make it.
struct pass_setup {
    run_settings settings;
    catchment_table parameters;
    catchment_table descriptors;  // raw
};

target_result pass(const pass_setup& setup, const combination& columns, const catchment_table& targets, int pool_row) {
    run_context run;
    run.settings = setup.settings;
    run.parameters = make_parameter_lookup(setup.parameters);
    run.basis = make_andrews_basis(static_cast<int>(columns.size()));
    const descriptor_normalisation raw = fit_normalisation(setup.descriptors, normalisation_code::raw);
    catchment_table pool_rows;
    project_combination(apply_normalisation(raw, setup.descriptors), columns, pool_rows);
    catchment_table target_rows;
    project_combination(apply_normalisation(raw, targets), columns, target_rows);
    const donor_pool pool = make_donor_pool(run, std::move(pool_rows), pool_curves::per_target);

    const int row = pool_row >= 0 ? pool_row : 0;
    const double* values = pool_row >= 0 ? pool.rows.row(row).data() : target_rows.row(row).data();
    const target_request request{values, pool_row, pool_row >= 0, true, false};
    target_workspace workspace;
    target_result result;
    compute_target(run, pool, request, workspace, result);
    return result;
}

void expect_same_pass(const target_result& left_out, const target_result& transferred) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(left_out.minimum_distance),
              std::bit_cast<std::uint64_t>(transferred.minimum_distance));
    EXPECT_EQ(bits(left_out.candidates), bits(transferred.candidates));
    EXPECT_EQ(left_out.donors, transferred.donors);
    EXPECT_EQ(left_out.source, transferred.source);
    EXPECT_EQ(bits(left_out.transfer_records), bits(transferred.transfer_records));
    EXPECT_EQ(bits(left_out.parameters), bits(transferred.parameters));
    EXPECT_EQ(bits(left_out.curves), bits(transferred.curves));
}

class PrenosAgreesWithLeaveOneOut : public testing::TestWithParam<const char*> {};

TEST_P(PrenosAgreesWithLeaveOneOut, ForEveryCatchmentAndCombinationOfTheExample) {
    pass_setup whole{parse_run_settings(GetParam()), example_table("parametry_modelu.txt"),
                     example_table("nenorm_deskriptory_povodi.txt")};
    const std::vector<combination> combinations = parse_combination_list(
        read_file(example / "settings/kombinace_deskriptoru.txt"), 4, whole.descriptors.value_count());
    ASSERT_EQ(combinations.size(), 5u);
    ASSERT_EQ(whole.descriptors.rows, whole.parameters.rows);

    int with_donors = 0;
    for (int x = 0; x < whole.descriptors.rows; ++x) {
        // The tables are in the same order, so row x is X in both.
        ASSERT_EQ(whole.descriptors.id(x), whole.parameters.id(x));
        const pass_setup rest{whole.settings, without_row(whole.parameters, x), without_row(whole.descriptors, x)};
        const catchment_table ungauged = only_row(whole.descriptors, x);
        for (const combination& columns : combinations) {
            SCOPED_TRACE("catchment " + std::to_string(whole.descriptors.id(x)) + ", combination " +
                         std::to_string(&columns - combinations.data() + 1));
            const target_result left_out = pass(whole, columns, whole.descriptors, x);
            expect_same_pass(left_out, pass(rest, columns, ungauged, -1));
            with_donors += left_out.donor_count() > 0 ? 1 : 0;
        }
    }
    // The comparison covers transfers, not only catchments without donors.
    EXPECT_GT(with_donors, whole.descriptors.rows);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrenosAgreesWithLeaveOneOut,
                         testing::Values("1 2.0 1 2.0 1 0.9 0.2 1 0",    // the example's: Euclidean, MD
                                         "1 2.0 1 1.5 2 0.5 0.2 1 0",    // Euclidean, CE
                                         "4 2.0 1 1.2 1 0.9 0.3 1 0"));  // Canberra, MD: every distance measured

}  // namespace
