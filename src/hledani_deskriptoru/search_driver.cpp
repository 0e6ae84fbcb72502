#include "hledani_deskriptoru/search_driver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>

#include "common/console.h"
#include "common/input_file.h"
#include "common/number_format.h"
#include "common/printf_text.h"
#include "common/program_version.h"
#include "common/result_file.h"
#include "common/run_stop.h"
#include "data/column_names.h"
#include "data/descriptor_combinations.h"
#include "data/location_member.h"
#include "data/normalisation.h"
#include "hledani_deskriptoru/best_combinations.h"
#include "hledani_deskriptoru/combination_detail.h"
#include "hledani_deskriptoru/combination_numbering.h"
#include "hledani_deskriptoru/combination_search.h"
#include "hledani_deskriptoru/cross_validation.h"
#include "hledani_deskriptoru/cross_validation_text.h"
#include "hledani_deskriptoru/descriptor_summary.h"
#include "hledani_deskriptoru/descriptor_weight_text.h"
#include "hledani_deskriptoru/forward_page.h"
#include "hledani_deskriptoru/forward_selection.h"
#include "hledani_deskriptoru/location_numbering.h"
#include "hledani_deskriptoru/search_comparison.h"
#include "hledani_deskriptoru/search_files.h"
#include "hledani_deskriptoru/search_identity.h"
#include "hledani_deskriptoru/search_options.h"
#include "hledani_deskriptoru/search_parts.h"
#include "pages/target_geojson.h"
#include "ranking/comparison.h"
#include "ranking/parameter_warnings.h"
#include "ranking/ranking.h"
#include "ranking/report_text.h"
#include "report/run_record.h"
#include "vocabulary/paths.h"
#include "vocabulary/stop_messages.h"
#include "working_folder/output_folder.h"
#include "working_folder/run_settings_file.h"
#include "working_folder/working_folder_stages.h"

namespace {

constexpr std::size_t console_rows = 10;

// Without --nejlepsich a search keeps every combination up to this many, and
// beyond them the best default_keep_best: a ranking of millions of lines is
// read no further than its first pages, and keeping it all would bound the
// memory of the search and of its merge by the number of combinations.
constexpr std::uint64_t every_combination_limit = 1000000;
constexpr int default_keep_best = 100000;

// What every mode works with, from the working folder and the options.
struct search_setup {
    search_options options;
    search_context context;
    // The calibrated parameters (the lookup of context.run points into them),
    // per row of them the donor rules and, with --souradnice, the coordinates.
    gauged_catchments gauged;
    std::vector<parameter_spread> spreads;  // of each parameter, over the catchments that may be donors
    catchment_table normalised_table;
    // With --poloha or a --detail set with location: every catchment's.
    catchment_locations locations;
    std::vector<int> pool;
    std::vector<int> detail;          // the members of --detail: descriptors ascending, location last
    column_names descriptor_names;    // where the descriptor table names its columns
    normalisation_code normalisation{};
    const method_row* method = nullptr;
    std::string folder;  // output_data/hledani_<tag>
    // With --krizove: what the search gathers for the folds, and its feed
    // (context.observe points to it).
    std::unique_ptr<fold_selection> folds;
    combination_observer fold_feed;
};

// The method of the option, else that of the run settings.
const method_row* choose_method(const search_options& options, const run_settings& settings) {
    if (!options.method_tag.empty()) return find_method_by_tag(options.method_tag.c_str());
    const method_row* method = find_method(settings.method);
    if (method == nullptr) stop_without_pause(stop_message::method_not_md_or_ce, code_number(settings.method));
    return method;
}

// Columns of an option, each within the descriptor table.
void check_columns(const std::vector<int>& columns, const char* option, int descriptor_count) {
    for (const int column : columns)
        if (!is_location_member(column) && (column < 1 || column > descriptor_count))
            stop_without_pause(search_message::column_outside, option, column, descriptor_count);
}

// The columns of an option's list (its names among the descriptor table's),
// ascending and each once.
std::vector<int> listed_columns(const column_list& listed, const char* option, const catchment_table& descriptors) {
    std::vector<int> columns = columns_of_list(listed, descriptors.names, option, folder_paths::descriptor_table.path);
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    return columns;
}

// The members of --detail: its descriptors ascending and each once, and a
// location member behind them.
std::vector<int> detail_members(const column_list& listed, const catchment_table& descriptors) {
    std::vector<int> members = members_of_list(listed, descriptors.names, "--detail", folder_paths::descriptor_table.path);
    const auto located = std::find_if(members.begin(), members.end(), is_location_member);
    std::sort(members.begin(), located);
    members.erase(std::unique(members.begin(), located), located);
    return members;
}

// The pool: the columns of --deskriptory, else every descriptor column.
std::vector<int> choose_pool(const column_list& listed, const catchment_table& descriptors) {
    const int descriptor_count = descriptors.value_count();
    std::vector<int> pool = listed_columns(listed, "--deskriptory", descriptors);
    if (pool.empty())
        for (int column = 1; column <= descriptor_count; ++column) pool.push_back(column);
    check_columns(pool, "--deskriptory", descriptor_count);
    return pool;
}

// With location as a member: the coordinates of every catchment on the
// sphere and their scale, once the coordinates are read and checked.
void take_locations(search_setup& setup, const catchment_table& descriptors) {
    const bool detail_located = has_location_member(setup.detail);
    if (!setup.options.location && !detail_located) return;
    const std::string member = detail_located ? location_member_text(setup.detail.back()) : "poloha";
    if (!setup.options.coordinates)
        stop_without_pause(stop_message::location_needs_coordinates, "volba --detail", member.c_str());
    check_location_metric(setup.context.run.settings, member);
    const std::vector<int> columns =
        columns_of_list(*setup.options.coordinates, descriptors.names, "--souradnice", folder_paths::descriptor_table.path);
    setup.locations = scaled_locations(descriptors, {columns[0], columns[1]}, setup.normalised_table);
    setup.context.locations = &setup.locations;
}

// The stages of a run that the search shares with vyber_donoru, in its order;
// the combination size and list come from the options instead.
void take_working_folder(search_setup& setup) {
    enter_working_folder(setup.options.working_folder);
    run_context& run = setup.context.run;
    run.settings = take_run_settings();
    const catchment_tables tables = take_catchment_tables();
    take_cross_check(tables);
    run.rules = take_donor_rules(tables);
    take_data_warnings(tables, run.rules);
    check_target_count(run.settings, tables.descriptor_table.rows);
    const descriptor_settings descriptors = read_descriptor_settings();
    check_descriptor_settings(descriptors);
    setup.normalisation = descriptors.normalisation;

    setup.method = choose_method(setup.options, run.settings);
    run.settings.method = setup.method->code;
    setup.pool = choose_pool(setup.options.pool, tables.descriptor_table);
    setup.detail = detail_members(setup.options.detail, tables.descriptor_table);
    check_columns(setup.detail, "--detail", tables.descriptor_table.value_count());
    setup.descriptor_names = tables.descriptor_table.names;
    setup.normalised_table = normalise_descriptors(tables.descriptor_table, descriptors.normalisation);
    setup.gauged = search_gauged_catchments(tables, run.rules, setup.options.coordinates);
    warning_write(setup.gauged.coordinate_warning);
    run.parameters = make_parameter_lookup(setup.gauged.parameters);
    setup.spreads = parameter_spreads(setup.gauged.parameters, setup.gauged.eligible);
    if (setup.options.deviations == deviation_kind::spread)
        for (const parameter_spread& spread : setup.spreads) setup.context.spreads.push_back(spread.spread);
    setup.context.normalised_table = &setup.normalised_table;
    setup.context.targets = number_of_targets(run.settings, tables.descriptor_table.rows);
    take_locations(setup, tables.descriptor_table);
    setup.folder = make_results_folder(
        folder_paths::with_report_tag(folder_paths::search_folder(setup.method->tag), setup.options.report_tag));
}

// The files a mode wrote, and then the record of them, named after the first
// and written last.
void print_written(const search_setup& setup, const std::vector<std::string>& paths) {
    for (const std::string& path : paths) console_write("zapsano: " + path + "\n");
    if (paths.empty()) return;
    const std::string record = folder_paths::record_file(paths.front());
    write_result_file_whole(
        record, run_record_text(run_record_of("hledani_deskriptoru", setup.options.arguments, setup.context.run.rules)));
}

// The warnings about parameters whose percent deviations mislead, on the
// error stream, once a search has results to read; not under --odchylka
// rozpeti, to which they point.
void warn_about_parameters(const search_setup& setup) {
    if (setup.options.deviations != deviation_kind::percent) return;
    const std::string warnings = parameter_warning_lines(setup.spreads, setup.gauged.parameters.names);
    std::fwrite(warnings.data(), 1, warnings.size(), stderr);
}

// The targets a search scores, which its console counts: those the donor
// rules leave out of scores get no pass.
int scored_targets(const search_setup& setup) { return static_cast<int>(scored_target_ids(setup.context).size()); }

run_evaluation evaluation_of(const search_setup& setup, std::vector<combination_result> combinations) {
    run_evaluation evaluation;
    evaluation.method_tag = setup.method->tag;
    evaluation.parameter_count = setup.context.run.parameters.parameter_count();
    evaluation.combinations = std::move(combinations);
    // Without a target, vyber_donoru writes no deviation, and the evaluation
    // of its files knows no parameter: the ranking then has no parameter
    // columns in either tool.
    if (setup.context.targets == 0) {
        evaluation.parameter_count = 0;
        for (combination_result& result : evaluation.combinations) result.parameters.clear();
    }
    evaluation.descriptor_names = setup.descriptor_names;
    evaluation.parameter_names = setup.gauged.parameters.names;
    evaluation.deviations = setup.options.deviations;
    evaluation.spreads = setup.spreads;
    // As on the evaluation's page: only where a new option or input is in use.
    evaluation.warnings_on_page = setup.options.comparison_options_given || setup.context.run.rules.in_use;
    return evaluation;
}

search_references references_of(const search_setup& setup, int workers) {
    search_references references;
    references.context = &setup.context;
    references.gauged = &setup.gauged;
    references.spreads = &setup.spreads;
    references.deviations = setup.options.deviations;
    references.resamples = setup.options.resamples;
    references.spatial_proximity = setup.options.coordinates.has_value();
    references.proximity_donors = proximity_donors_of(setup.options.proximity_donors, setup.context.run.rules);
    references.workers = workers;
    return references;
}

// The best combinations on the console, with the comparison below them.
std::string best_on_console(const run_evaluation& evaluation, const std::vector<std::size_t>& order) {
    std::string text = "\n" + best_combinations_table(evaluation, order, console_rows);
    if (evaluation.comparison) text += "\n" + comparison_table(evaluation);
    return text + "\n";
}

// The combinations of --vsechny numbered range.first..range.last: of N
// descriptors, and with --poloha those with location as a member too.
combination_source search_source(const search_setup& setup, number_slice range) {
    if (!setup.options.location) return numbered(combination_numbering{setup.pool, setup.options.size}, range);
    const location_numbering numbering{setup.pool, setup.options.size};
    combination_source source;
    source.count = static_cast<std::size_t>(range.size());
    source.size = numbering.n;
    source.at = [numbering, first = range.first](std::size_t index, std::uint64_t& number, combination& columns) {
        number = first + index;
        columns = numbering.columns_of(number);
    };
    return source;
}

// The pool's members as the descriptors' weight counts them: with --poloha
// each weight of location after the descriptors.
std::vector<int> summary_members(const search_setup& setup) {
    std::vector<int> members = setup.pool;
    if (!setup.options.location) return members;
    const std::vector<int> located = all_location_members();
    members.insert(members.end(), located.begin(), located.end());
    return members;
}

// The pool on the console: its descriptors, and with --poloha location at
// each weight.
std::string pool_label(const search_setup& setup) {
    std::string label = descriptor_set_label(setup.descriptor_names, setup.pool);
    if (!setup.options.location) return label;
    return label + ") a polohy (" + columns_text(all_location_members());
}

std::vector<combination_result> evaluate_range(const search_setup& setup, number_slice range, int workers) {
    std::fprintf(stderr, "pracovnich vlaken: %d\n", workers);
    search_progress progress(range.size(), setup.context.targets);
    std::vector<combination_result> results = evaluate_combinations(setup.context, search_source(setup, range), workers, progress);
    progress.finish();
    return results;
}

// The files of --vsechny N from its combinations in rank order (`order`),
// with the comparison of the best and the cross-validation where asked: the
// paths written and what the console shows of them (the ten best, the
// schemes, the folds).
struct ranking_output {
    std::vector<std::string> paths;
    std::string console;
};

// With --poloha, the best set of the other kind than the first (with location
// where the first has none, and the other way round), as a further scheme of
// the comparison; none when every set is of the first's kind.
constexpr char best_with_location_scheme[] = "nejlepsi_s_polohou";
constexpr char best_without_location_scheme[] = "nejlepsi_bez_polohy";

std::optional<std::size_t> best_of_other_kind(const run_evaluation& evaluation, const std::vector<std::size_t>& order) {
    const bool first_located = has_location_member(evaluation.combinations[order.front()].columns);
    for (const std::size_t index : order)
        if (has_location_member(evaluation.combinations[index].columns) != first_located) return index;
    return std::nullopt;
}

// The sets for a detailed run of vyber_donoru, which lists descriptors only:
// the best of those without location.
std::vector<std::size_t> best_for_detailed_run(const run_evaluation& evaluation, const std::vector<std::size_t>& order) {
    std::vector<std::size_t> best;
    for (const std::size_t index : order) {
        if (best.size() == best_list_length) break;
        if (!has_location_member(evaluation.combinations[index].columns)) best.push_back(index);
    }
    return best;
}

ranking_output write_ranking(const search_setup& setup, run_evaluation& evaluation,
                             const std::vector<std::size_t>& order, int workers, page_additions additions = {}) {
    std::optional<cross_validated> validated;
    std::vector<further_scheme> further;
    if (setup.folds) {
        validated = cross_validate(setup.context, *setup.folds, workers);
        further.push_back({cross_validated_scheme, &validated->outcomes});
    }
    std::optional<set_outcomes> other_kind;
    std::string other_kind_line;
    if (setup.options.comparison && setup.options.location) {
        if (const std::optional<std::size_t> other = best_of_other_kind(evaluation, order)) {
            const combination_result& set = evaluation.combinations[*other];
            other_kind = outcomes_of_set(references_of(setup, workers), set.columns);
            const bool located = has_location_member(set.columns);
            further.push_back({located ? best_with_location_scheme : best_without_location_scheme, &other_kind->ranked,
                               other_kind->percent.parameter_count > 0 ? &other_kind->percent : nullptr});
            other_kind_line = printf_text("%s: c. %d (%s), skore %s\n",
                                          located ? "nejlepsi s polohou" : "nejlepsi bez polohy", set.number,
                                          descriptor_set_label(setup.descriptor_names, set.columns).c_str(),
                                          statistic_text(set.score).c_str());
        }
    }
    if (setup.options.comparison) compare_best_combinations(references_of(setup, workers), order, evaluation, further);
    const std::vector<std::size_t> best = best_for_detailed_run(evaluation, order);
    const int size = setup.options.size;
    warn_about_parameters(setup);
    const combination_result& first = evaluation.combinations[order.front()];
    if (validated) additions.sections += cross_validation_section(*validated, first, setup.descriptor_names);
    ranking_output output;
    output.paths = write_search_files(setup.folder, size,
                                      "Hledani deskriptoru: vsechny kombinace " + std::to_string(size) + " deskriptoru" +
                                          (setup.options.location ? " i s polohou" : ""),
                                      evaluation, order, best, additions);
    output.console = best_on_console(evaluation, order) + other_kind_line;
    if (!validated) return output;
    const std::string path = setup.folder + "/krizova_validace_" + std::to_string(size) + ".txt";
    write_result_file_whole(path, cross_validation_file_text(*validated, first, setup.descriptor_names));
    output.paths.push_back(path);
    output.console += cross_validation_lines(*validated, first, setup.descriptor_names) + "\n";
    return output;
}

void finish_all(const search_setup& setup, std::vector<combination_result> results, int workers) {
    run_evaluation evaluation = evaluation_of(setup, std::move(results));
    const std::vector<std::size_t> order = rank_order(evaluation.combinations);
    const ranking_output output = write_ranking(setup, evaluation, order, workers);
    console_write(output.console);
    print_written(setup, output.paths);
}

std::string part_path(const search_setup& setup, int slice, int slices) {
    return setup.folder + "/vsechny_" + std::to_string(setup.options.size) + "_cast_" + std::to_string(slice) + "_z_" +
           std::to_string(slices) + ".txt";
}

search_identity identity_of(const search_setup& setup, int slices, int keep_best) {
    return identify_search(setup.context.run.settings, setup.method->tag, setup.normalisation, setup.options.size,
                           setup.pool, slices, keep_best, setup.options.deviations);
}

// A part that is there but cannot be taken stops the merge at once.
void stop_on_unusable_part(part_state state, const std::string& path, const std::string& difference, int slice,
                           int slices) {
    if (state == part_state::cut_short) stop_without_pause(search_message::part_truncated, path.c_str(), slice, slices);
    if (state == part_state::foreign)
        stop_without_pause(search_message::part_foreign, path.c_str(), quoted_value(difference).c_str(), slice, slices);
    if (state == part_state::altered) stop_without_pause(search_message::part_altered, path.c_str(), slice, slices);
    if (state == part_state::unchecked) stop_without_pause(search_message::part_unchecked, path.c_str(), slice, slices);
}

// Missing parts stop the merge once all were looked at, naming every one.
void stop_on_missing_parts(const std::string& again, int slices, const std::string& folder) {
    if (again.empty()) return;
    std::string listed = again;
    for (char& c : listed)
        if (c == ',') c = ' ';
    stop_without_pause(search_message::parts_missing, listed.c_str(), slices, folder.c_str(), slices, again.c_str());
}

// The parts of a sliced search merged, or a stop that names every part to run again.
std::vector<combination_result> merge_parts(const search_setup& setup, const combination_numbering& numbering,
                                            std::uint64_t count) {
    const int slices = setup.options.merge_parts;
    const search_identity identity = identity_of(setup, slices, 0);
    std::vector<combination_result> results;
    std::string again;
    for (int slice = 1; slice <= slices; ++slice) {
        const std::string path = part_path(setup, slice, slices);
        part_reading part = read_part(path, identity, slice, slices, slice_of(count, slice, slices), numbering,
                                      setup.context.run.parameters.parameter_count());
        stop_on_unusable_part(part.state, path, part.difference, slice, slices);
        if (part.state == part_state::missing) again += (again.empty() ? "" : ",") + std::to_string(slice);
        for (combination_result& result : part.results) results.push_back(std::move(result));
    }
    stop_on_missing_parts(again, slices, setup.folder);
    console_write(printf_text("slouceno %d casti\n", slices));
    return results;
}

// What a search that keeps only its best combinations holds of those it
// evaluated: the best and the summary of all.
struct best_found {
    best_combinations best;
    search_summary summary;
};

best_found nothing_found(const search_setup& setup, int keep_best) {
    return {{static_cast<std::size_t>(keep_best), {}}, empty_summary(summary_members(setup))};
}

best_found evaluate_best(const search_setup& setup, number_slice range, int keep_best, int workers) {
    std::fprintf(stderr, "pracovnich vlaken: %d\n", workers);
    best_found found = nothing_found(setup, keep_best);
    std::mutex mutex;
    search_progress progress(range.size(), setup.context.targets);
    evaluate_each(setup.context, search_source(setup, range), workers, progress,
                  [&](std::size_t, combination_result&& result) {
                      const std::lock_guard lock(mutex);
                      add_to_summary(found.summary, result);
                      offer(found.best, std::move(result));
                  });
    progress.finish();
    return found;
}

// The parts of a sliced search that keeps its best merged one after another,
// or a stop that names every part to run again.
best_found merge_best_parts(const search_setup& setup, const combination_numbering& numbering, std::uint64_t count,
                            int keep_best) {
    const int slices = setup.options.merge_parts;
    const search_identity identity = identity_of(setup, slices, keep_best);
    best_found merged = nothing_found(setup, keep_best);
    std::string again;
    for (int slice = 1; slice <= slices; ++slice) {
        const std::string path = part_path(setup, slice, slices);
        std::string difference;
        const part_state state =
            read_best_part(path, identity, slice, slices, slice_of(count, slice, slices), numbering,
                           setup.context.run.parameters.parameter_count(), merged.best, merged.summary, difference);
        stop_on_unusable_part(state, path, difference, slice, slices);
        if (state == part_state::missing) again += (again.empty() ? "" : ",") + std::to_string(slice);
    }
    stop_on_missing_parts(again, slices, setup.folder);
    console_write(printf_text("slouceno %d casti\n", slices));
    return merged;
}

// The final files of a search that keeps its best, the descriptors' weight
// among them, and the ten best on the console.
void finish_best(const search_setup& setup, best_found found, std::uint64_t count, int keep_best, int workers) {
    std::vector<combination_result> kept = take_in_rank_order(found.best);
    const std::vector<descriptor_weight> weights = descriptor_weights(found.summary, kept);
    run_evaluation evaluation = evaluation_of(setup, std::move(kept));
    std::vector<std::size_t> order(evaluation.combinations.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    const int size = setup.options.size;
    const page_additions additions{count, descriptor_weight_section(weights, size, keep_best, setup.descriptor_names)};
    ranking_output output = write_ranking(setup, evaluation, order, workers, additions);
    const std::string descriptors = setup.folder + "/deskriptory_" + std::to_string(size) + ".txt";
    write_result_file_whole(descriptors, descriptor_weight_file_text(weights, keep_best, setup.descriptor_names));
    output.paths.push_back(descriptors);
    console_write(output.console);
    print_written(setup, output.paths);
}

// --vsechny N that keeps the best M: whole, one slice, or the merge.
void search_best(const search_setup& setup, const combination_numbering& numbering, std::uint64_t count,
                 int keep_best, int workers) {
    const search_options& options = setup.options;
    if (options.merge_parts > 0)
        return finish_best(setup, merge_best_parts(setup, numbering, count, keep_best), count, keep_best, workers);
    if (options.slice == 0)
        return finish_best(setup, evaluate_best(setup, {1, count}, keep_best, workers), count, keep_best, workers);

    const number_slice range = slice_of(count, options.slice, options.slices);
    const search_identity identity = identity_of(setup, options.slices, keep_best);
    const std::string path = part_path(setup, options.slice, options.slices);
    const int parameters = setup.context.run.parameters.parameter_count();
    best_found existing = nothing_found(setup, keep_best);
    std::string difference;
    if (read_best_part(path, identity, options.slice, options.slices, range, numbering, parameters, existing.best,
                       existing.summary, difference) == part_state::whole) {
        console_write(printf_text("cast %d/%d je hotova: %s\n", options.slice, options.slices, path.c_str()));
        return;
    }
    existing = {};
    console_write(printf_text("cast %d/%d: kombinace %llu az %llu\n", options.slice, options.slices,
                              static_cast<unsigned long long>(range.first), static_cast<unsigned long long>(range.last)));
    best_found found = evaluate_best(setup, range, keep_best, workers);
    const std::vector<combination_result> kept = take_in_rank_order(found.best);
    write_result_file_whole(path, best_part_text(identity, options.slice, options.slices, range, kept, found.summary));
    print_written(setup, {path});
}

int keep_best_of(const search_options& options, std::uint64_t count) {
    if (options.keep_best > 0) return options.keep_best;
    return count > every_combination_limit ? default_keep_best : 0;
}

// --krizove K: the folds over the scored targets, fed by the search.
void start_cross_validation(search_setup& setup) {
    const int scored = static_cast<int>(scored_target_ids(setup.context).size());
    if (setup.options.folds > scored)
        stop_without_pause(search_message::folds_too_many, setup.options.folds, scored);
    setup.folds = std::make_unique<fold_selection>();
    start_fold_selection(*setup.folds, scored, setup.options.folds);
    setup.fold_feed = fold_observer(*setup.folds);
    setup.context.observe = &setup.fold_feed;
}

void search_all(search_setup& setup, int workers) {
    const search_options& options = setup.options;
    const int pool_size = static_cast<int>(setup.pool.size());
    const int members = pool_size + (options.location ? 1 : 0);
    if (options.size > members) stop_without_pause(search_message::size_outside, "--vsechny", options.size, members);
    const combination_numbering numbering{setup.pool, options.size};
    const std::uint64_t count =
        options.location ? location_numbering{setup.pool, options.size}.count() : numbering.count();
    if (count > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        stop_without_pause(search_message::too_many, options.size, pool_size);
    const int slices = options.slices > 0 ? options.slices : options.merge_parts;
    if (static_cast<std::uint64_t>(slices) > count)
        stop_without_pause(search_message::slices_too_many, slices, static_cast<unsigned long long>(count));
    if (options.folds > 0) start_cross_validation(setup);

    console_write(printf_text("hledani deskriptoru, metoda %s: vsechny kombinace %d z %d deskriptoru (%s), %llu "
                              "kombinaci, %d cilovych povodi\n",
                              setup.method->tag, options.size, pool_size, pool_label(setup).c_str(),
                              static_cast<unsigned long long>(count), scored_targets(setup)));
    if (const int keep_best = keep_best_of(options, count); keep_best > 0) {
        console_write(options.keep_best > 0
                          ? printf_text("ponechava se nejlepsich %d kombinaci\n", keep_best)
                          : printf_text("vice nez %llu kombinaci: ponechava se nejlepsich %d (jiny pocet: --nejlepsich M)\n",
                                        static_cast<unsigned long long>(every_combination_limit), keep_best));
        return search_best(setup, numbering, count, keep_best, workers);
    }
    if (options.merge_parts > 0) return finish_all(setup, merge_parts(setup, numbering, count), workers);
    if (options.slice == 0) return finish_all(setup, evaluate_range(setup, {1, count}, workers), workers);

    // One slice: nothing to do when its part is there, whole, of this search.
    const number_slice range = slice_of(count, options.slice, options.slices);
    const search_identity identity = identity_of(setup, options.slices, 0);
    const std::string path = part_path(setup, options.slice, options.slices);
    const int parameters = setup.context.run.parameters.parameter_count();
    if (read_part(path, identity, options.slice, options.slices, range, numbering, parameters).state == part_state::whole) {
        console_write(printf_text("cast %d/%d je hotova: %s\n", options.slice, options.slices, path.c_str()));
        return;
    }
    console_write(printf_text("cast %d/%d: kombinace %llu az %llu\n", options.slice, options.slices,
                              static_cast<unsigned long long>(range.first), static_cast<unsigned long long>(range.last)));
    const std::vector<combination_result> results = evaluate_range(setup, range, workers);
    write_result_file_whole(path, part_text(identity, options.slice, options.slices, range, results));
    print_written(setup, {path});
}

std::string step_text(const combination_result& result, const column_names& names) {
    return descriptor_set_label(names, result.columns) + "  skore " + statistic_text(result.score) + "  podil s darci " +
           statistic_text(result.share_with_donors);
}

// A step on the console: the chosen set, with the bootstrap its share of
// resamples in which it beats the step before, and the runner-up.
std::string step_line(int number, const forward_step& step, const column_names& names) {
    std::string line =
        printf_text("krok %d, n=%zu: %s", number, step.chosen.columns.size(), step_text(step.chosen, names).c_str());
    if (!std::isnan(step.share_better))
        line += "; lepsi nez predchozi v " + statistic_text(step.share_better) + " prevzorkovani";
    if (step.ranked.size() > 1) line += ";  druha nejlepsi: " + step_text(step.ranked[1], names);
    return line + "\n";
}

void search_forward(search_setup& setup, int workers) {
    const int pool_size = static_cast<int>(setup.pool.size());
    console_write(printf_text("hledani deskriptoru, metoda %s: postupny vyber z %d deskriptoru (%s)%s, %d cilovych "
                              "povodi\n",
                              setup.method->tag, pool_size, pool_label(setup).c_str(),
                              setup.options.max_size > 0 ? printf_text(", nejvyse %d", setup.options.max_size).c_str() : "",
                              scored_targets(setup)));
    std::fprintf(stderr, "pracovnich vlaken: %d\n", workers);
    const search_references references = references_of(setup, workers);
    forward_bootstrap bootstrap{&references, {}};
    std::function<void(forward_step&)> weigh;
    if (setup.options.comparison) weigh = [&](forward_step& step) { weigh_step(bootstrap, step); };
    int step_number = 0;
    const forward_selection_result selection = forward_selection(
        setup.context, setup.pool, setup.options.max_size, workers,
        [&](const forward_step& step) {
            if (step.pair_start)
                console_write("zadny jednotlivy deskriptor nema konecne skore: zacina se nejlepsi dvojici\n");
            console_write(step_line(++step_number, step, setup.descriptor_names));
        },
        weigh, setup.options.certainty);
    console_write("konec: " + forward_end_text(selection, setup.descriptor_names) + "\n");

    std::vector<combination_result> chosen;
    for (const forward_step& step : selection.steps) chosen.push_back(step.chosen);
    const forward_step& last = selection.steps.back();
    std::vector<combination_result> combinations = chosen;
    combinations.insert(combinations.end(), last.ranked.begin(), last.ranked.end());
    run_evaluation evaluation = evaluation_of(setup, std::move(combinations));
    if (setup.options.comparison) {
        compare_forward_steps(bootstrap, chosen.size(), evaluation);
        evaluation.comparison->best_label = descriptor_set_label(setup.descriptor_names, chosen.back().columns);
    }
    // The table shows the steps in order; the list for a detailed run takes
    // the best sets of the last step's size, under a name of its own beside
    // the lists of --vsechny.
    std::vector<std::size_t> steps_order(chosen.size());
    for (std::size_t i = 0; i < chosen.size(); ++i) steps_order[i] = i;
    std::vector<std::size_t> best;
    for (std::size_t i = 0; i < std::min(last.ranked.size(), best_list_length); ++i) best.push_back(chosen.size() + i);
    const std::string table = setup.folder + "/postupne.txt";
    const std::string comparison = setup.folder + "/srovnani_postupne.txt";
    const std::string page = setup.folder + "/postupne.html";
    const std::string list =
        setup.folder + "/nejlepsi_kombinace_postupne_" + std::to_string(last.chosen.columns.size()) + ".txt";
    warn_about_parameters(setup);
    write_result_file_whole(table, ranking_file_text(evaluation, steps_order));
    if (evaluation.comparison) write_result_file_whole(comparison, comparison_file_text(evaluation));
    write_result_file_whole(page, forward_page_html(selection, evaluation, setup.pool, setup.context.targets));
    write_result_file_whole(list, combination_list_text(evaluation.combinations, best));
    if (!evaluation.comparison) return print_written(setup, {table, page, list});
    console_write("\n" + comparison_table(evaluation) + "\n");
    std::vector<std::string> written{table, comparison, page, list};
    if (evaluation.mapped) {
        const std::string map = setup.folder + "/postupne_cile.geojson";
        write_result_file_whole(map, targets_geojson_text(evaluation));
        written.insert(written.begin() + 3, map);
    }
    print_written(setup, written);
}

// --detail: one combination's table, every target's transfer.
void search_detail(const search_setup& setup) {
    const combination& columns = setup.detail;
    console_write(printf_text("hledani deskriptoru, metoda %s: detail kombinace %s, %d cilovych povodi%s\n",
                              setup.method->tag, descriptor_set_label(setup.descriptor_names, columns).c_str(),
                              setup.context.targets,
                              setup.context.spreads.empty() ? "" : ", odchylky v % rozpeti"));
    const combination_detail detail = detail_of(setup.context, columns);
    const std::string path = setup.folder + "/" + detail_file_name(columns);
    warn_about_parameters(setup);
    write_result_file_whole(path, detail_file_text(detail, setup.gauged.parameters.names));
    const combination_summary& summary = detail.summary;
    console_write(printf_text("povodi ve skore %d, bez daru %d, skore %s, podil s darci %s\n", summary.targets,
                              summary.without_donors, statistic_text(summary.score).c_str(),
                              statistic_text(summary.share_with_donors).c_str()));
    print_written(setup, {path});
}

}  // namespace

int run_hledani_deskriptoru(const std::vector<std::string>& arguments, int workers) {
    return status_after_console(run_until_stop(
        [&] {
            search_setup setup;
            setup.options = parse_search_options(arguments);
            if (setup.options.help) {
                std::fputs(search_usage_text, stdout);
                return 0;
            }
            if (setup.options.version) {
                std::fputs(version_line("hledani_deskriptoru").c_str(), stdout);
                return 0;
            }
            take_working_folder(setup);
            if (setup.options.mode == search_mode::all) search_all(setup, workers);
            else if (setup.options.mode == search_mode::forward) search_forward(setup, workers);
            else search_detail(setup);
            return 0;
        },
        {stderr, nullptr}));
}
