#pragma once

#include <span>
#include <utility>
#include <vector>

#include "common/catchment_table.h"
#include "donors/screening.h"
#include "vocabulary/codes.h"

// How the parameters of a target's donors become its transferred parameters
// (--slouceni). Every rule weighs donor i by w_i = 1/d_i, a distance of 0
// taken as 1e-12 (inverse_distance_weight), and takes the donors in the order
// of their records (the table's order); without donors every parameter is the
// weighted mean's 0/0, a NaN.
//
// - mean (prumer): per parameter sum w_i p_i / sum w_i, weighted_mean to the
//   bit, the scheme of vyber_donoru.
// - median (median): per parameter the weighted median. The donors are
//   ordered by the parameter's value (equal values in record order); L_j is
//   the sum of the weights of the first j + 1 of that order, summed upward
//   from 0.0, U_j that of the others, summed downward from the largest value
//   from 0.0. The median is the value of the first j with L_j >= U_j; where
//   L_j == U_j exactly and a next value follows, the midpoint of the two,
//   v_j + 0.5 (v_j+1 - v_j). With equal weights, L and U are the same sums of
//   the same numbers, so an even count gives the midpoint of the two middle
//   values and an odd count the middle one: the ordinary median. A NaN value
//   of any donor makes the parameter NaN.
// - log mean (logprumer): for a parameter whose calibrated values are all
//   above 0 over the catchments that may be donors, exp(sum w_i ln p_i /
//   sum w_i); every other parameter takes the mean.
// - medoid (medoid): the whole parameter set of one donor, the one nearest to
//   the others: the donor i of the lowest sum over every donor j (in record
//   order, from 0.0) of w_j D_ij, D_ij = sum over the parameters of
//   |p_i - p_j| * (1 / spread) (in parameter order, from 0.0, the reciprocal
//   formed once per run; a parameter whose spread is not a finite number above
//   0 is left out), the spread of the scaled deviation. Of equal sums the nearer donor, then the earlier in
//   record order; a NaN sum is never the lowest unless every sum is NaN, when
//   the first donor gives. A set one catchment really has, for users who must
//   keep a model's parameters consistent.

// What the rules need of the calibrated parameters, computed once per run
// over the rows of the parameter table that may be donors.
struct parameter_traits {
    // Per parameter: every value is above 0 (a NaN or a value at or below 0
    // is not), so that the log mean takes its logarithm.
    std::vector<char> positive;
    // Per parameter: P95 - P5 of the finite values (scoring/parameter_spread).
    std::vector<double> spreads;
    // The parameters the medoid measures (those with a spread that is a
    // finite number above 0), from 1, and 1 / spread of each.
    std::vector<int> measured;
    std::vector<double> inverse_spreads;
};
// eligible holds a flag per row of the table (empty: every row).
parameter_traits make_parameter_traits(const catchment_table& parameters, std::span<const char> eligible);
// The traits of given positivity and spreads, the medoid's measure made of them.
parameter_traits parameter_traits_of(std::vector<char> positive, std::vector<double> spreads);

// The donors prepared once for several rules and for several of their
// subsets (a search's k nearest, for every k): their weights, the logarithms
// of their positive parameters, per parameter their order by value (equal
// values by position) and their pairwise set distances, each formed only
// where a rule asked for needs it. A subset is the donors whose rank is below
// k, taken in position order (the table's order), and combines to the bit as
// combine_parameters combines those donors alone.
struct prepared_donors {
    int c = 0;
    std::size_t count = 0;
    std::vector<const double*> rows;
    std::vector<double> weights;
    std::vector<double> distances;
    std::vector<int> ranks;
    std::vector<double> logs;       // count x c, where asked for
    std::vector<int> by_value;      // c x count positions, where asked for
    std::vector<double> apart;      // count x count D_ij, where asked for
    std::vector<std::pair<double, int>> keyed;  // scratch of the ordering
};

// Space reused from target to target.
struct combination_scratch {
    prepared_donors prepared;
    std::vector<int> ranks, subset;
    std::vector<double> values, subset_weights, upper, costs;
    std::vector<const double*> subset_rows;
    std::vector<screening_record> subset_records;
};

// Prepares the donors (rows: ID then c parameters; records in the same
// order, whose distances of 0 become 1e-12; ranks: nearest first, or all 0)
// for the rules given.
void prepare_donors(const parameter_traits& traits, int c, const double* const* donor_parameters,
                    std::vector<screening_record>& donors, std::span<const int> ranks,
                    std::span<const combination_rule> rules, prepared_donors& prepared);

// The combined parameters of the prepared donors ranked below k.
void combine_prepared(combination_rule rule, const parameter_traits& traits, const prepared_donors& prepared, int k,
                      combination_scratch& scratch, std::vector<double>& combined);

// The combined parameters of the donors (their rows, each its ID and then c
// parameters, in the order of the records) into `combined`, one per
// parameter, by the rule.
void combine_parameters(combination_rule rule, const parameter_traits& traits, int c,
                        const double* const* donor_parameters, std::vector<screening_record>& donors,
                        combination_scratch& scratch, std::vector<double>& combined);
