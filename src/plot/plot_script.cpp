/*
 * Builds a gnuplot script as one string and returns it, writing no file itself. The screen plot
 * and the PostScript file come from the same accumulated plot: the first curve opens it with plot
 * and later ones join it with replot. The closing block then switches the terminal, replots the
 * whole and goes back to the windows terminal.
 */
#include "plot/plot_script.h"

#include "common/number_format.h"
#include "vocabulary/paths.h"

std::string plot_script_text(const std::string& method_tag, const std::string& results_folder, double target_id,
                             int donor_count) {
    const std::string id = fixed_text(target_id, 0);
    std::string data = "'";
    data += folder_paths::windows_curve_data_path(results_folder, method_tag, id);
    data += '\'';
    const std::string target_curve = data + " u 1:2 w steps title 'ungauged catchment' lt -1 lw 2\n";
    std::string script =
        "set grid\n"
        "set key samplen 1\n"
        "set key width 0.05\n"
        "set key height 0.5\n"
        "set key outside below\n"
        "set xrange [-3.14:3.14]\n"
        "set xtics ";
    append_fixed(script, 0.628, 6);
    script += '\n';
    if (donor_count == 0) {
        // Column 3 would be missing: gnuplot would stop and draw nothing.
        script += "plot " + target_curve;
    } else {
        script += "plot " + data + " u 1:3 w steps title 'gauged catchments' lt 9\n";
        // Donors fill columns 3 to donor_count + 2. Column 3 is already drawn with the legend
        // title, so 3 donors leave columns 4 and 5 here, with empty titles.
        for (int k = 4; k < donor_count + 3; ++k) {
            script += "replot " + data + " u 1:";
            append_int(script, k);
            script += " w steps title '' lt 9\n";
        }
        script += "replot " + target_curve;
    }
    script += "set out '" + folder_paths::plot_postscript_name(method_tag, id) +
              "'\n"
              "set t post solid enhanced color\n"
              "replot\n"
              "set out\n"
              "set t windows\n";
    return script;
}
