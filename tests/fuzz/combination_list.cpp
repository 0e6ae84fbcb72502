// settings/kombinace_deskriptoru.txt. The first two bytes of an input choose
// the combination size n (1..256) and the number of descriptors (1..256), the
// rest is the file. A list that is read holds one combination per non-blank
// line, each of n columns within 1..descriptors.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/input_file.h"
#include "data/descriptor_combinations.h"
#include "fuzz_support.h"
#include "report/console_lines.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_process();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const int combination_size = 1 + data[0];
    const int descriptor_count = 1 + data[1];
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    try {
        const std::vector<combination> list = parse_combination_list(text, combination_size, descriptor_count);
        std::size_t non_blank = 0;
        for_each_line(text, [&](int, std::string_view line) { non_blank += is_blank_line(line) ? 0 : 1; });
        fuzz::require(list.size() == non_blank, "one combination per non-blank line");
        for (const combination& columns : list) {
            fuzz::require(columns.size() == static_cast<std::size_t>(combination_size), "n columns");
            for (const int column : columns)
                fuzz::require(column >= 1 && column <= descriptor_count, "columns within 1..descriptors");
            fuzz::require(!combination_announcement(columns).empty(), "the announcement has lines");
        }
    } catch (const run_stop& stop) {
        fuzz::check_stop(stop);
        fuzz::require(std::string_view(stop.message).starts_with("soubor kombinace_deskriptoru.txt, radek "),
                      "a combination stop names the file and the line");
    }
    return 0;
}
