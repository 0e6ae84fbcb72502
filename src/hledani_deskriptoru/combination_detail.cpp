/*
 * Recomputes one combination target by target and lays the outcome out as a table. detail_of
 * builds a donor pool from the chosen columns, runs compute_target for every target, keeps a row
 * of each and gathers the scored ones for the summary. detail_file_text writes those rows with the
 * parameter groups in the order of its header, and detail_file forms the path from the columns
 * and, where one is given, the scheme.
 */
#include "hledani_deskriptoru/combination_detail.h"

#include "common/number_format.h"
#include "data/column_names.h"
#include "ranking/report_text.h"
#include "vocabulary/paths.h"

namespace {

// Each value brings its own leading tab, so groups can follow one another without a separator.
void append_values(std::string& line, const std::vector<double>& values) {
    for (const double value : values) {
        line += '\t';
        append_significant(line, value, 6);
    }
}

void append_headers(std::string& header, const char* kind, int parameter_count, const column_names& names) {
    for (int p = 1; p <= parameter_count; ++p) header += std::string("\t") + kind + "_" + parameter_label(names, p);
}

}  // namespace

combination_detail detail_of(const search_context& context, const combination& columns) {
    // This is a copy because the Andrews basis has to fit the width of this combination, while the
    // context stays unchanged.
    run_context run = context.run;
    run.basis = make_andrews_basis(projected_width(columns));
    catchment_table combination_table;
    project_combination(*context.normalised_table, columns, combination_table, context.locations);
    // The table is moved into the pool, so from here on rows are read through the pool and not
    // from combination_table.
    const donor_pool pool = make_donor_pool(run, std::move(combination_table), pool_curves::per_target);

    combination_detail detail;
    detail.columns = columns;
    detail.has_efficiency = !run.rules.efficiency.empty();
    detail.parameter_count = run.parameters.parameter_count();
    target_workspace workspace;
    target_result result;
    // one holds the current target alone and feeds its row; scored collects only targets that
    // count in the score. With 5 targets of which 1 is left out, there are 5 rows but 4 entries in
    // scored.has_donors.
    target_outcomes one;
    target_outcomes scored;
    scored.clear(detail.parameter_count);
    for (int target = 0; target < context.targets; ++target) {
        const target_request request{pool.table_row(target), pool.pool_row_of(target), true, false, false};
        compute_target(run, pool, request, workspace, result);
        // add_target_outcome appends, so without this clear front() below would stay that of the
        // first target and each row would also hold the deviations of the targets before it.
        one.clear(detail.parameter_count);
        add_target_outcome(context, result, one);

        detail_row row;
        row.id = result.id;
        // Indexed by target, so a table that is not empty needs an entry for every target,
        // including those not scored.
        if (detail.has_efficiency) row.efficiency = run.rules.efficiency[static_cast<std::size_t>(target)];
        row.donors = result.donor_count();
        row.scored = run.rules.is_scored(target);
        row.transferred = result.parameters;
        // The first entry of the row is skipped so that position h belongs to parameter h, as in
        // the transferred values and the deviations.
        const const_catchment_row own = run.parameters.row(result.id).subspan(1);
        row.calibrated.assign(own.begin(), own.end());
        row.deviations = one.deviations;
        if (row.scored) {
            scored.has_donors.push_back(one.has_donors.front());
            // The deviations lie flat, one block per scored target: with 3 parameters the second
            // scored target takes places 3 to 5.
            scored.deviations.insert(scored.deviations.end(), one.deviations.begin(), one.deviations.end());
        }
        detail.rows.push_back(std::move(row));
    }
    std::vector<double> values;
    summarise_combination(scored, values, detail.summary);
    return detail;
}

std::string detail_file_text(const combination_detail& detail, const column_names& parameter_names) {
    std::string text = detail.has_efficiency ? "ID\tucinnost" : "ID";
    text += "\tpocet_daru\tzdroj\tve_skore";
    append_headers(text, "prenos", detail.parameter_count, parameter_names);
    append_headers(text, "kalibrace", detail.parameter_count, parameter_names);
    append_headers(text, "odchylka", detail.parameter_count, parameter_names);
    text += '\n';
    for (const detail_row& row : detail.rows) {
        append_fixed(text, row.id, 0);
        if (detail.has_efficiency) append_values(text, {row.efficiency});
        text += '\t' + std::to_string(row.donors) + (row.donors > 0 ? "\tdarci\t" : "\tzadne\t") +
                (row.scored ? "1" : "0");
        append_values(text, row.transferred);
        append_values(text, row.calibrated);
        append_values(text, row.deviations);
        text += '\n';
    }
    return text;
}

std::string detail_file(const std::string& folder, const combination& columns, const transfer_scheme* scheme) {
    std::vector<std::string> members;
    for (const int column : columns) members.push_back(columns_text({column}));
    if (scheme != nullptr) {
        const std::string text = scheme_text(*scheme);
        // The scheme text is cut at its first space into two members of the name. It must contain
        // one: otherwise both members would be the whole text, since npos + 1 wraps to 0.
        const std::size_t space = text.find(' ');
        members.push_back(text.substr(0, space));
        members.push_back(text.substr(space + 1));
    }
    return folder_paths::detail_file(folder, members);
}
