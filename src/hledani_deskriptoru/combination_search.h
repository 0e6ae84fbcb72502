#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "common/catchment_table.h"
#include "data/descriptor_combinations.h"
#include "data/location_member.h"
#include "engine/donor_pool.h"
#include "engine/scheme_pass.h"
#include "engine/target_pass.h"
#include "hledani_deskriptoru/combination_numbering.h"
#include "hledani_deskriptoru/search_progress.h"
#include "ranking/combination_results.h"

// The leave-one-out of many combinations in memory: for each, every target
// with every other catchment as its possible donors, by the engine that
// vyber_donoru runs, and the combination's score as vyhodnoceni_kombinaci
// gives it from the files (the deviations taken as the files hold them). No
// per-target file is written.
//
// Where observe is set, it is handed each combination's result and its scored
// targets' outcomes as the search forms them, on the worker thread, before
// the result goes on: what may be had of a combination's targets without
// keeping them (cross_validation.h). It must guard what it shares.
//
// The targets are the first rows of the table; those the donor rules leave
// out of scores (run.rules) get no pass. With --odchylka rozpeti each
// deviation is taken in percent of its parameter's spread, as the evaluation
// takes the deviation file's.
using combination_observer = std::function<void(const combination_result& result, const target_outcomes& outcomes)>;

struct search_context {
    // Settings, parameters, donor rules, the scheme of every set (run.scheme)
    // and what its rules need; the basis is made per size.
    run_context run;
    const catchment_table* normalised_table;  // every catchment, normalised
    // With location as a member (data/location_member.h): every catchment's
    // location, for the sets that have the member; null otherwise.
    const catchment_locations* locations = nullptr;
    int targets = 0;                          // the first rows that are targets
    std::vector<double> spreads;              // per parameter with --odchylka rozpeti; empty otherwise
    const combination_observer* observe = nullptr;
    // With --schemata: every set is weighed under each of these schemes, and
    // its result is that of its best (the rank order's rule, ties to the
    // earlier scheme); observe sees the result of each. Empty: run.scheme.
    std::vector<transfer_scheme> schemes;
    // The results name their scheme: with --schemata, and where run.scheme is
    // not vyber_donoru's.
    bool names_schemes = false;
    // How many weights of location a search weighs (data/location_member.h).
    int location_weights = plain_location_weight_count;
};

// A set of members with the scheme its targets are transferred by.
struct set_scheme {
    combination columns;
    transfer_scheme scheme;
};

// The set and scheme of a result: its own scheme, or the run's.
set_scheme set_scheme_of(const search_context& context, const combination_result& result);

// One target's outcome as the score takes it, appended to outcomes: whether it
// has donors, and its deviations as the deviation file holds them (%.4f read
// back), in percent of the spread where the context asks for it, as
// vyhodnoceni_kombinaci takes them from the file.
void add_target_outcome(const search_context& context, const target_result& result, target_outcomes& outcomes);

// The combinations to evaluate, all of one size (members; a location member
// counts as one): at(index) gives the number and the columns of the index-th
// one.
struct combination_source {
    std::size_t count = 0;
    int size = 0;
    std::function<void(std::size_t index, std::uint64_t& number, combination& columns)> at;
};

// The combinations numbered range.first..range.last of a numbering.
combination_source numbered(const combination_numbering& numbering, number_slice range);

// Evaluates every combination of the source on `workers` threads, each
// combination wholly on one, and hands each result to take(index, result) as
// it is done: from the worker threads, in no fixed order, so take must guard
// what it shares. A search keeps what it needs of each result, nothing more.
using result_taker = std::function<void(std::size_t index, combination_result&& result)>;
void evaluate_each(const search_context& context, const combination_source& source, int workers,
                   search_progress& progress, const result_taker& take);

// The same, every result kept, in the order of the source.
std::vector<combination_result> evaluate_combinations(const search_context& context, const combination_source& source,
                                                      int workers, search_progress& progress);

// The outcomes of the scored targets of each set under its scheme, in target
// order, as the score takes them: what a search computes of a combination and
// does not keep, computed again for the few whose targets it needs (the
// bootstrap). The sets are all of one size.
std::vector<target_outcomes> combination_outcomes(const search_context& context, const std::vector<set_scheme>& sets,
                                                  int workers);

// The IDs of the scored targets, in target order: the targets of every
// combination's outcomes.
std::vector<double> scored_target_ids(const search_context& context);
