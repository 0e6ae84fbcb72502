// settings/settings_clus.txt: nine values, or a stop naming the first value
// that is missing or not valid. Whatever follows the ninth value is not read,
// so a text that parses gives the same settings with more text after it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "report/console_lines.h"
#include "working_folder/run_settings_file.h"

namespace {

bool same_bits(double a, double b) { return std::string_view(reinterpret_cast<const char*>(&a), sizeof a) ==
                                            std::string_view(reinterpret_cast<const char*>(&b), sizeof b); }

bool same(const run_settings& a, const run_settings& b) {
    return a.metric == b.metric && same_bits(a.minkowski_p, b.minkowski_p) && a.root_mode == b.root_mode &&
           same_bits(a.x_multiple, b.x_multiple) && a.method == b.method && same_bits(a.ce_limit, b.ce_limit) &&
           same_bits(a.deviation_limit, b.deviation_limit) && a.scope == b.scope && a.target_count == b.target_count;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_process();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    run_settings settings;
    try {
        settings = parse_run_settings(text);
    } catch (const run_stop& stop) {
        fuzz::check_stop(stop);
        fuzz::require(fuzz::names_a_value(stop.message, "settings_clus.txt", 9), "a settings stop names a position 1..9");
        return 0;
    }
    // The report and the code check must take whatever was read.
    fuzz::require(!run_settings_report(settings).empty(), "the report has lines");
    try {
        check_run_settings(settings);
    } catch (const run_stop& stop) {
        fuzz::check_stop(stop);
    }
    const std::string longer = std::string(text) + "\n9 x";
    fuzz::require(same(parse_run_settings(longer), settings), "text after the ninth value is not read");
    return 0;
}
