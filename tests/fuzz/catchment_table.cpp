// input_data/parametry_modelu.txt and input_data/nenorm_deskriptory_povodi.txt.
// A table that is read holds a row per non-blank line, all of one width of at
// least two, and a finite whole ID at the start of every row.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/input_file.h"
#include "data/catchment_table_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_process();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const catchment_table table = parse_catchment_table(text, "parametry_modelu.txt");
        int non_blank = 0;
        for_each_line(text, [&](int, std::string_view line) { non_blank += is_blank_line(line) ? 0 : 1; });
        fuzz::require(table.rows == non_blank && table.rows >= 1, "a row per non-blank line");
        fuzz::require(table.width >= 2, "an ID and at least one value");
        fuzz::require(table.cells.size() == static_cast<std::size_t>(table.rows) * static_cast<std::size_t>(table.width),
                      "every row of the table's width");
        for (int r = 0; r < table.rows; ++r)
            fuzz::require(std::isfinite(table.id(r)) && std::trunc(table.id(r)) == table.id(r), "IDs finite and whole");
    } catch (const run_stop& stop) {
        fuzz::check_stop(stop);
        fuzz::require(std::string_view(stop.message).starts_with("soubor parametry_modelu.txt"),
                      "a table stop names the file");
    }
    return 0;
}
