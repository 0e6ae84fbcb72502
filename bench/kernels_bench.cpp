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
#include "donors/distance.h"
#include "donors/screening.h"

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

// One target's distances to 5,796 gauged catchments over 5 descriptors.
void distances(benchmark::State& state) {
    const catchment_table table = random_table(5797, 5, 1);
    run_settings settings;
    settings.metric = static_cast<int>(state.range(0));
    settings.minkowski_p = state.range(1) / 10.0;
    settings.root_mode = 1;
    std::vector<distance_entry> distance_list;
    int target = 0;
    for (auto _ : state) {
        compute_distances(target_split{&table, target}, settings, distance_list);
        benchmark::DoNotOptimize(distance_list.data());
        target = (target + 1) % table.rows;
    }
    state.SetItemsProcessed(state.iterations() * (table.rows - 1));
}
BENCHMARK(distances)->ArgNames({"metric", "p10"})->Args({1, 20})->Args({1, 10})->Args({1, 30})->Args({2, 20})->Args({4, 20});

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
            const std::vector<screening_record> records = screen_candidates(curves, ids, distances, static_cast<int>(state.range(0)));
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
    std::vector<int> donors;
    for (int r = 1; r < table.rows; ++r) {
        candidates.push_back(table.row(r).data());
        donors.push_back(r - 1);
    }
    andrews_table curves;
    compute_andrews_curves(basis, table.row(0).data(), candidates, curves);
    for (auto _ : state) {
        const std::string text = curve_data_text(basis, curves, donors);
        benchmark::DoNotOptimize(text.data());
        state.SetBytesProcessed(state.bytes_processed() + static_cast<std::int64_t>(text.size()));
    }
}
BENCHMARK(curve_data_file);

}  // namespace
