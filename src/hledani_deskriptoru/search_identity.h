#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/run_settings.h"
#include "vocabulary/codes.h"

// What makes two runs the same search: the settings as read, the method, the
// normalisation, a fingerprint of the input files, the combination size, the
// pool of descriptors, the number of slices, for a search that keeps only its
// best combinations how many, and with --odchylka rozpeti the deviation. A part of a sliced search carries it, so
// that a merge takes no part of another search.
struct search_identity {
    std::vector<std::string> lines;  // one per item, "name: value"

    bool operator==(const search_identity&) const = default;
};

search_identity identify_search(const run_settings& settings, const char* method_tag, normalisation_code normalisation,
                                int size, const std::vector<int>& pool, int slices, int keep_best,
                                deviation_kind deviations = deviation_kind::percent);

// A fingerprint of the input files that decide the results: 64-bit FNV-1a over
// the run settings, the descriptor settings and both catchment tables, each
// with its length, and the donor rules' settings and efficiency table where
// they are there, so that no change of any byte passes unseen in practice.
std::string input_fingerprint();

// 64-bit FNV-1a of a text, as 16 hexadecimal digits: the checksum a part of a
// sliced search carries over everything before its closing line.
std::string text_checksum(std::string_view text);
