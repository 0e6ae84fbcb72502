// settings/settings_deskriptory.txt: two whole numbers, or a stop naming the
// first that is missing or not valid, quoting it where it is there.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/descriptor_combinations.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quiet_process();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const descriptor_settings settings = parse_descriptor_settings(text);
        const descriptor_settings again = parse_descriptor_settings(std::string(text) + "\n7 x");
        fuzz::require(again.combination_size == settings.combination_size &&
                          again.normalisation == settings.normalisation,
                      "text after the second value is not read");
    } catch (const run_stop& stop) {
        fuzz::check_stop(stop);
        fuzz::require(fuzz::names_a_value(stop.message, "settings_deskriptory.txt", 2),
                      "a descriptor settings stop names value 1 or 2");
    }
    return 0;
}
