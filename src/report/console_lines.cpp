/*
 * Turns the settings, tables, faults and counts of a run into the Czech console and log lines, and
 * returns them as strings, so printing and its order are left to the caller. The functions share
 * no state and can be called in any order. Wording that depends on the scope, the metric or the
 * method comes from rows of lookup tables, while the other texts are written out here.
 */
#include "report/console_lines.h"

#include "common/number_format.h"
#include "common/printf_text.h"
#include "donors/distance.h"

// Real numbers are formed by fixed_text, as printf's "%.<precision>f" writes
// them on Linux: the C library of Windows writes a NaN read as "-nan" without
// its sign.
std::string run_settings_report(const run_settings& settings) {
    std::string report;
    // The scope's row supplies the format and the target count is its argument. A scope without a
    // row adds no line, and the report goes on with the metric type.
    if (const scope_row* scope = find_scope(settings.scope)) report += printf_text(scope->console_line, settings.target_count);
    report += printf_text("typ metriky: %s\t odmocneni ve vypoctu: %d\n", fixed_text(settings.minkowski_p, 0).c_str(),
                          code_number(settings.root_mode));
    // The strings made by fixed_text are temporaries that live until the end of the whole
    // statement, so their c_str pointers stay valid while printf_text reads them.
    report += printf_text("X-nasobek: %s\t mezni vzdalenost: %s\t mezni CE: %s\n", fixed_text(settings.x_multiple, 2).c_str(),
                          fixed_text(settings.deviation_limit, 6).c_str(), fixed_text(settings.ce_limit, 3).c_str());
    report += printf_text("typ pouzite metriky: %d\n", code_number(settings.metric));
    // The metric's line is appended as it stands, without formatting, so a percent sign in it
    // would print as written.
    if (const metric_row* metric = find_metric(settings.metric)) report += metric->console_line;
    return report;
}

std::string parameter_table_report(const catchment_table& parameter_table) {
    return printf_text("pocet povodi v souboru parametry_modelu.txt: %d\npocet parametru modelu: %d\n",
                       parameter_table.rows, parameter_table.value_count());
}

std::string descriptor_table_report(const catchment_table& descriptor_table) {
    return printf_text(
        "pocet povodi v souboru nenorm_deskriptory_povodi.txt: %d\n"
        "celkovy pocet deskriptoru povodi v souboru nenorm_deskriptory_povodi.txt: %d\n",
        descriptor_table.rows, descriptor_table.value_count());
}

// The switch has no default, which lets a compiler warn when a new order is added without a text.
// Equal counts leave the switch and give the empty string.
std::string row_count_line(row_count_order order) {
    switch (order) {
        case row_count_order::more_parameters:
            return "pocet radku souboru parametry_modelu.txt > pocet radku souboru nenorm_deskriptory_povodi.txt\n";
        case row_count_order::more_descriptors:
            return "pocet radku souboru nenorm_deskriptory_povodi.txt > pocet radku souboru parametry_modelu.txt\n";
        case row_count_order::equal: break;
    }
    return "";
}

// IDs are held as doubles and written with no decimals, so 1234.0 appears as "1234". The kind of
// fault decides which of the two files is named and whether the catchment is absent from it or
// repeated in it.
std::string error_log_line(const catchment_fault& fault) {
    switch (fault.what) {
        case catchment_fault::missing_in_descriptors:
            return printf_text("toto povodi chybi v souboru nenorm_deskriptory_povodi.txt: %s\n", fixed_text(fault.id, 0).c_str());
        case catchment_fault::missing_in_parameters:
            return printf_text("toto povodi chybi v souboru parametry_modelu.txt: %s\n", fixed_text(fault.id, 0).c_str());
        case catchment_fault::repeated_in_parameters:
            return printf_text("toto povodi je v souboru parametry_modelu.txt vicekrat: %s\n", fixed_text(fault.id, 0).c_str());
        case catchment_fault::repeated_in_descriptors:
            return printf_text("toto povodi je v souboru nenorm_deskriptory_povodi.txt vicekrat: %s\n", fixed_text(fault.id, 0).c_str());
    }
    return "";
}

// There are three outcomes: nothing when no rule is in use, the limits with a note that efficiency
// was not read, or the limits with the counts of catchments they exclude.
std::string donor_rules_lines(const donor_rules& rules) {
    if (!rules.in_use) return "";
    const donor_rule_settings& settings = rules.settings;
    // Without efficiencies there is nothing to count, so this branch leaves the counts out. The %g
    // format can print an infinite limit as "-inf", which a fixed number of decimals would not
    // make any clearer.
    if (rules.efficiency_unread)
        return printf_text(
            "pravidla darcu (settings_darci.txt): min_ucinnost_darce %g, min_ucinnost_cile %g, max_darcu %d\n"
            "ucinnost kalibrace se nepouziva (obe meze jsou -inf): soubor ucinnost_kalibrace.txt se necte\n",
            settings.min_donor_efficiency, settings.min_target_efficiency, settings.max_donors);
    // The size is cast to int because %d expects an int and a variable argument list does not
    // convert it. The order of the arguments must follow the two lines of the format.
    return printf_text(
        "pravidla darcu (settings_darci.txt): min_ucinnost_darce %g, min_ucinnost_cile %g, max_darcu %d\n"
        "ucinnost kalibrace: %d z %d povodi pod min_ucinnost_darce (nikdy darci), %d pod min_ucinnost_cile "
        "(mimo skore)\n",
        settings.min_donor_efficiency, settings.min_target_efficiency, settings.max_donors, rules.ineligible_count(),
        static_cast<int>(rules.efficiency.size()), rules.unscored_count());
}

std::string descriptor_settings_line(const descriptor_settings& settings) {
    return printf_text("testovane n-tice deskriptoru, kde n=%d\n", settings.combination_size);
}

// Every column is followed by a tab, the last one too: columns 5 and 7 give "5", tab, "7", tab and
// the line end.
std::string combination_announcement(const combination& columns) {
    std::string text = "prave pocitam kombinaci deskriptoru: \n";
    for (const int column : columns) {
        append_int(text, column);
        text += '\t';
    }
    text += '\n';
    return text;
}

std::string target_announcement(double target_id) {
    std::string text = "\npocitam povodi: ";
    append_fixed(text, target_id, 0);
    text += '\n';
    return text;
}

// Both lines are built in one string; the minimum has six decimals, as the limit distance has in
// the settings report.
std::string candidate_search_report(double minimum, int candidate_count) {
    std::string text = "minimalni vzdalenost: ";
    append_fixed(text, minimum, 6);
    text += "\npocet minimalnich vzdalenoti: ";
    append_int(text, candidate_count);
    text += '\n';
    return text;
}

// The method's row sets the opening texts and the decimals of the limit. With three decimals, a
// limit of 0.5 and 4 donors, the line ends in "0.500", a tab and ": 4".
std::string donor_count_report(const method_row& method, double limit, int donor_count) {
    std::string line = method.branch_line;
    line += method.count_text;
    append_fixed(line, limit, method.limit_decimals);
    line += "\t: ";
    append_int(line, donor_count);
    line += '\n';
    return line;
}
