// The distance, Andrews-curve, screening and formatting kernels on synthetic
// data of the size of real runs (thousands of catchments, hundreds of
// candidates).
//
//   build/release/kernels_bench [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "data/descriptor_combinations.h"
#include "donors/andrews_curves.h"
#include "donors/candidate_search.h"
#include "donors/screening.h"
#include "report/target_texts.h"

namespace {

catchment_table random_table(int rows, int n, unsigned seed) {
    std::mt19937_64 generator(seed);
    std::normal_distribution<double> value(0.0, 1.0);
    catchment_table table(rows, n + 1);
    for (int r = 0; r < rows; ++r) {
        table.row(r)[0] = r + 1;
        for (int w = 1; w <= n; ++w) table.row(r)[w] = value(generator);
    }
    return table;
}

// One target's candidates among 5,796 gauged catchments over 5 descriptors:
// through the index for the Euclidean metric (p10 = 20), by measuring every
// catchment otherwise. Items are the gauged catchments searched.
void candidate_search(benchmark::State& state) {
    const catchment_table table = random_table(5797, 5, 1);
    run_settings settings;
    settings.metric = static_cast<metric_code>(state.range(0));
    settings.minkowski_p = static_cast<double>(state.range(1)) / 10.0;
    settings.root_mode = root_mode_code::root;
    settings.x_multiple = 1.3;
    const euclidean_index index = is_euclidean(settings) ? make_euclidean_index(table) : euclidean_index{};
    candidate_scratch scratch;
    candidate_list candidates;
    int target = 0;
    for (auto _ : state) {
        find_candidates(settings, table, index, table.row(target).data(), target, scratch, candidates);
        benchmark::DoNotOptimize(candidates.rows.data());
        target = (target + 1) % table.rows;
    }
    state.SetItemsProcessed(state.iterations() * (table.rows - 1));
}
BENCHMARK(candidate_search)->ArgNames({"metric", "p10"})->Args({1, 20})->Args({1, 10})->Args({1, 30})->Args({2, 20})->Args({4, 20});

// The curves of a target and 190 candidates over 7 descriptors, shifted and
// scaled, then their MD scores.
void curves_and_screening(benchmark::State& state) {
    const int n = 7;
    const catchment_table table = random_table(191, n, 2);
    const andrews_basis basis = make_andrews_basis(n);
    std::vector<const double*> candidates;
    for (int r = 1; r < table.rows; ++r) candidates.push_back(table.row(r).data());
    std::vector<double> ids(candidates.size(), 1.0), distances(candidates.size(), 1.0);
    andrews_table curves;
    for (auto _ : state) {
        compute_andrews_curves(basis, table.row(0).data(), candidates, curves);
        if (state.range(0) != 0) {
            const std::vector<screening_record> records = screen_candidates(curves, ids, distances, static_cast<method_code>(state.range(0)));
            benchmark::DoNotOptimize(records.data());
        }
        benchmark::DoNotOptimize(curves.values.data());
    }
    state.SetItemsProcessed(state.iterations() * table.rows);
}
BENCHMARK(curves_and_screening)->ArgName("method")->Arg(0)->Arg(1)->Arg(2);

// The curve data file of a target with 20 donors: 201 lines of 22 values.
void curve_data_file(benchmark::State& state) {
    const catchment_table table = random_table(21, 5, 3);
    const andrews_basis basis = make_andrews_basis(5);
    std::vector<const double*> candidates;
    for (int r = 1; r < table.rows; ++r) candidates.push_back(table.row(r).data());
    andrews_table table_of_curves;
    compute_andrews_curves(basis, table.row(0).data(), candidates, table_of_curves);
    std::vector<double> curves;
    for (int c = 0; c < table_of_curves.curve_count; ++c)
        curves.insert(curves.end(), table_of_curves.curve(c), table_of_curves.curve(c) + curve_points);
    for (auto _ : state) {
        const std::string text = curve_data_text(basis.t, curves);
        benchmark::DoNotOptimize(text.data());
        state.SetBytesProcessed(state.bytes_processed() + static_cast<std::int64_t>(text.size()));
    }
}
BENCHMARK(curve_data_file);

}  // namespace
