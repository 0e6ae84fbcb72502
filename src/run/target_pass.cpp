/*
 * Computes the pass of one target and keeps its results in memory until they are committed. The
 * distances to the target give the candidates, the candidates give the curves, and the MD or CE
 * branch screens these into donors and forms the result files. Console text and files gather in
 * one target_output, so passes may be computed in any order while the commits decide the order of
 * the output. The workspace passes the arrays between the steps and is refilled for each target.
 */
#include "run/target_pass.h"

#include "common/console.h"
#include "common/number_format.h"
#include "data/descriptor_combinations.h"
#include "donors/screening.h"
#include "plot/plot_script.h"

namespace {

// The result files of a target's branch, in the combination's folder.
struct branch_paths {
    std::string donor_count, distances, curve_data, weighted_parameters, deviations, plot_script;
};

// Names are joined straight onto the folder, which must therefore end with '/'. For tag MD and ID
// 1234 the distance file is "distance_MD_1234.txt". The donor count and deviation names carry no
// ID, so all targets of a combination share those two files.
branch_paths make_branch_paths(const std::string& folder, const std::string& tag, double target_id) {
    const std::string id = fixed_text(target_id, 0);
    return {folder + "pocet_povodi_" + tag + ".txt",
            folder + "distance_" + tag + "_" + id + ".txt",
            folder + "data_pro_andy_" + tag + "_" + id + ".txt",
            folder + id + "_vazene_parametry_" + tag + ".txt",
            folder + "odchylky_pro_vsechna_ungage_povodi_" + tag + ".txt",
            folder + id + "_AND_krivky_graf_" + tag + ".GNU"};
}

std::string donor_count_console_line(int method, double limit, int donor_count) {
    // Method 1 prints its limit with 6 decimals, so 5 becomes 5.000000; otherwise a heading line
    // comes first and the limit has 4, so 0.75 becomes 0.7500.
    std::string line = method == 1 ? "pocet povodi s max odchylkou " : "reseni dle CE\npocet CE vetsich nez ";
    append_fixed(line, limit, method == 1 ? 6 : 4);
    line += "\t: ";
    append_int(line, donor_count);
    line += '\n';
    return line;
}

// The MD and CE branches: screening, the donor count, then the result files in
// the order of the method.
void run_method_branch(const run_context& run, const combination_context& combination, double target_id,
                       target_workspace& workspace, target_output& output) {
    const int method = run.settings.method;
    const bool md = method == 1;
    const char* const tag = md ? "MD" : "CE";
    // The one limit passed on is a deviation for MD and a CE value for CE; the method tells
    // donor_positions how to take it.
    const double limit = md ? run.settings.deviation_limit : run.settings.ce_limit;

    const std::vector<screening_record> records =
        screen_candidates(workspace.curves, workspace.candidate_ids, workspace.candidate_distances, method);
    // These are positions in records, not catchment IDs. The same positions pick the donors'
    // curves further down, so records must keep its order until then.
    const std::vector<int> donors = donor_positions(records, method, limit);
    const int donor_count = static_cast<int>(donors.size());
    std::vector<screening_record> donor_list;
    // The donors are copied because the transfer may change their distances; records stays as it
    // was screened.
    for (const int j : donors) donor_list.push_back(records[j]);

    output.console += donor_count_console_line(method, limit, donor_count);
    const branch_paths paths = make_branch_paths(combination.folder, tag, target_id);
    // Only queues a file: nothing reaches the disk here, and the order of these calls is the order
    // of writing.
    auto add = [&](const std::string& path, write_mode mode, std::string bytes) {
        output.files.push_back({path, mode, std::move(bytes)});
    };

    // Appended because the file is shared by the targets, one line each. Files with the target's
    // ID in their name are replaced instead.
    add(paths.donor_count, write_mode::append, donor_count_line(target_id, donor_count));
    if (md) {
        // Formed before the transfer, so it shows the distances as they were screened.
        add(paths.distances, write_mode::replace, distance_file_text(donor_list));
        add(paths.curve_data, write_mode::replace, curve_data_text(run.basis, workspace.curves, donors));
        transfer_texts transfer = transfer_parameters(run.parameters, target_id, donor_list);
        add(paths.weighted_parameters, write_mode::replace, std::move(transfer.weighted_parameters_file));
        add(paths.deviations, write_mode::append, std::move(transfer.deviation_line));
    } else {
        // The transfer sets a zero distance to 1e-12 in donor_list before the
        // CE distance file is written from it ("%f" shows both as 0.000000).
        transfer_texts transfer = transfer_parameters(run.parameters, target_id, donor_list);
        add(paths.weighted_parameters, write_mode::replace, std::move(transfer.weighted_parameters_file));
        add(paths.deviations, write_mode::append, std::move(transfer.deviation_line));
        add(paths.curve_data, write_mode::replace, curve_data_text(run.basis, workspace.curves, donors));
        add(paths.distances, write_mode::replace, distance_file_text(donor_list));
    }
    // Comes last in both branches, after the data files.
    add(paths.plot_script, write_mode::replace, plot_script_text(tag, combination.number, target_id, donor_count));
}

}  // namespace

// The run and the combination are only read, and everything else goes to the workspace and the
// returned output. Passes running at the same time therefore need a workspace each.
target_output run_target_pass(const run_context& run, const combination_context& combination, int target_index,
                              target_workspace& workspace) {
    target_output output;
    const target_split split{&combination.combination_table, target_index};
    // The first value of a row is the catchment's ID; the descriptors follow it.
    const double target_id = split.target_row()[0];
    output.console = target_announcement(target_id);

    compute_distances(split, run.settings, workspace.distance_list);
    const double minimum = minimum_distance(workspace.distance_list);
    // The limit for candidates depends on the smallest distance, so the whole distance list must
    // be ready before anything is selected.
    const std::vector<int> candidates = select_candidates(workspace.distance_list, run.settings.x_multiple, minimum);
    output.console += candidate_search_report(minimum, static_cast<int>(candidates.size()));

    // The workspace still holds the previous target's candidates. The three lists are emptied and
    // filled together, so that one index means the same candidate in each.
    workspace.candidate_rows.clear();
    workspace.candidate_ids.clear();
    workspace.candidate_distances.clear();
    for (const int i : candidates) {
        // IDs are unique, so a candidate's own entry of distance_list is the
        // one entry with its ID.
        workspace.candidate_rows.push_back(split.gauged_row(i).data());
        workspace.candidate_ids.push_back(workspace.distance_list[i].id);
        workspace.candidate_distances.push_back(workspace.distance_list[i].distance);
    }
    // The rows are passed as bare pointers, so the tables behind them must stay in place until the
    // curves are computed.
    compute_andrews_curves(run.basis, split.target_row().data(), workspace.candidate_rows, workspace.curves);

    // With any other method number the target gives its console lines but no result files.
    if (run.settings.method == 1 || run.settings.method == 2)
        run_method_branch(run, combination, target_id, workspace, output);
    return output;
}

// To be called in target order, because the shared files grow by one line per target and would
// otherwise list the targets out of order.
void commit_target_output(const target_output& output) {
    console_write(output.console);
    for (const result_text& file : output.files) write_result_file(file.path, file.bytes, file.mode);
}
