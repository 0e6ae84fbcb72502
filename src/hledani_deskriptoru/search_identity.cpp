/*
 * Describes a search as lines of text that can be compared, and computes the hashes that go with
 * them. identify_search writes one line per item and takes the line for the inputs from
 * input_fingerprint, which reads the files itself. The fingerprint and the checksum share one
 * mixing step and the same form of 16 hexadecimal digits.
 */
#include "hledani_deskriptoru/search_identity.h"

#include <cstdint>
#include <cstdio>

#include "common/input_file.h"
#include "common/number_format.h"
#include "common/printf_text.h"
#include "vocabulary/paths.h"

namespace {

std::string exact(double value) {
    std::string text;
    append_shortest(text, value);
    return text;
}

// The hash carries on from call to call, so mixing two pieces equals mixing them joined; callers
// that need the boundary must mix it in themselves.
void mix(std::uint64_t& hash, std::string_view bytes) {
    for (const char byte : bytes) {
        // Without the cast, a byte above 127 would be sign-extended where char is signed and
        // change the upper bits, so the hash would differ between platforms.
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3ULL;
    }
}

}  // namespace

std::string text_checksum(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    mix(hash, text);
    return printf_text("%016llx", static_cast<unsigned long long>(hash));
}

// Identities are compared line by line, so the order and the wording of the lines are part of the
// identity: changing either makes existing parts belong to another search.
search_identity identify_search(const run_settings& settings, const char* method_tag, normalisation_code normalisation,
                                int size, const std::vector<int>& pool, int slices, int keep_best,
                                deviation_kind deviations) {
    search_identity identity;
    identity.lines.push_back("nastaveni: " + std::to_string(code_number(settings.metric)) + " " +
                             exact(settings.minkowski_p) + " " + std::to_string(code_number(settings.root_mode)) + " " +
                             exact(settings.x_multiple) + " " + std::to_string(code_number(settings.method)) + " " +
                             exact(settings.ce_limit) + " " + exact(settings.deviation_limit) + " " +
                             std::to_string(code_number(settings.scope)) + " " + std::to_string(settings.target_count));
    identity.lines.push_back(std::string("metoda: ") + method_tag);
    identity.lines.push_back("normalizace: " + std::to_string(code_number(normalisation)));
    identity.lines.push_back("otisk vstupu: " + input_fingerprint());
    identity.lines.push_back("n: " + std::to_string(size));
    std::string columns = "deskriptory:";
    // The pool's order counts as well: 3, 5, 8 gives "deskriptory: 3 5 8", which differs from the
    // same columns in another order.
    for (const int column : pool) columns += " " + std::to_string(column);
    identity.lines.push_back(columns);
    identity.lines.push_back("casti: " + std::to_string(slices));
    if (keep_best > 0) identity.lines.push_back("nejlepsich: " + std::to_string(keep_best));
    // Only where it is not the default, so that parts keep the head they had.
    if (deviations != deviation_kind::percent)
        identity.lines.push_back(std::string("odchylka: ") + find_deviation_kind(deviations)->option_value);
    return identity;
}

std::string input_fingerprint() {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const input_path* input : {&folder_paths::run_settings, &folder_paths::descriptor_settings,
                                    &folder_paths::parameter_table, &folder_paths::descriptor_table}) {
        const std::string text = read_run_input(*input);
        // The length goes first to fix where each file ends. Contents "ab" and "c" mix as
        // "2\nab1\nc", while "a" and "bc" mix as "1\na2\nbc"; without lengths both would be "abc".
        mix(hash, std::to_string(text.size()));
        mix(hash, "\n");
        mix(hash, text);
    }
    // The donor rules' inputs where they are there, each under its name: a
    // folder without them keeps the fingerprint it always had.
    for (const input_path* input : {&folder_paths::donor_rule_settings, &folder_paths::calibration_efficiency_table}) {
        std::string text;
        if (!read_optional_run_input(*input, text)) continue;
        // Either file may be absent, so the path tells which one the following bytes came from.
        mix(hash, input->path);
        mix(hash, "\n" + std::to_string(text.size()) + "\n");
        mix(hash, text);
    }
    return printf_text("%016llx", static_cast<unsigned long long>(hash));
}
