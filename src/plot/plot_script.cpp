#include "plot/plot_script.h"

#include "common/number_format.h"

namespace {

// "'C:\donor_select\output_data\output_data_<d>\data_pro_andy_<tag>_<id>.txt'"
std::string data_file(const char* method_tag, int combination_number, double target_id) {
    std::string path = "'C:\\donor_select\\output_data\\output_data_";
    append_int(path, combination_number);
    path += "\\data_pro_andy_";
    path += method_tag;
    path += '_';
    append_fixed(path, target_id, 0);
    path += ".txt'";
    return path;
}

}  // namespace

std::string plot_script_text(const char* method_tag, int combination_number, double target_id, int donor_count) {
    const std::string data = data_file(method_tag, combination_number, target_id);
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
        for (int k = 4; k < donor_count + 3; ++k) {
            script += "replot " + data + " u 1:";
            append_int(script, k);
            script += " w steps title '' lt 9\n";
        }
        script += "replot " + target_curve;
    }
    script += "set out '";
    append_fixed(script, target_id, 0);
    script += "_AND_krivky_graf_";
    script += method_tag;
    script +=
        ".ps'\n"
        "set t post solid enhanced color\n"
        "replot\n"
        "set out\n"
        "set t windows\n";
    return script;
}
