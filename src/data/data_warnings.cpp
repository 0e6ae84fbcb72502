/*
 * Collects oddities in the tables that are reported as warnings: catchments with identical
 * descriptors, cells holding a missing-data code, columns of one single value and IDs with leading
 * zeros. find_data_warnings runs the searches one after another, and each appends to the same
 * data_warnings. A table passed as null is skipped. Column 0 of a row is the ID, so the loops over
 * values start at 1.
 */
#include "data/data_warnings.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "vocabulary/paths.h"

namespace {

// Exact comparison is enough, since a double holds these whole numbers exactly; -99.5 is an
// ordinary value.
bool is_missing_data_code(double value) { return value == -9999.0 || value == -999.0 || value == -99.0; }

// A hash of a row's values that equal values share: -0 hashes as 0; a row
// with a NaN is never identical to another and is not hashed.
std::uint64_t values_hash(const_catchment_row row) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (std::size_t c = 1; c < row.size(); ++c) {
        // -0 and 0 compare equal but differ in their bits, so without this two rows that
        // same_values accepts could get different hashes and never be compared.
        const double value = row[c] == 0.0 ? 0.0 : row[c];
        hash = (hash ^ std::bit_cast<std::uint64_t>(value)) * 1099511628211ULL;
    }
    return hash;
}

bool has_nan(const_catchment_row row) {
    for (std::size_t c = 1; c < row.size(); ++c)
        if (std::isnan(row[c])) return true;
    return false;
}

// Loops over the width of `a` alone, so both rows must be equally wide, as rows of one table are.
bool same_values(const_catchment_row a, const_catchment_row b) {
    for (std::size_t c = 1; c < a.size(); ++c)
        if (a[c] != b[c]) return false;
    return true;
}

// The rows of each group of identical descriptors under different IDs, in
// the order of their first rows.
std::vector<std::vector<int>> identical_row_groups(const catchment_table& descriptors) {
    std::vector<std::vector<int>> groups;
    // Maps a hash to indices in `groups`, not to pointers, because `groups` grows during the scan.
    // It is a multimap because rows with different values may share a hash, and each then needs
    // its own entry.
    std::unordered_multimap<std::uint64_t, std::size_t> group_of_hash;
    for (int r = 0; r < descriptors.rows; ++r) {
        const const_catchment_row row = descriptors.row(r);
        if (has_nan(row)) continue;
        const std::uint64_t hash = values_hash(row);
        const auto [first, last] = group_of_hash.equal_range(hash);
        // Equal hashes only suggest a match, so the values decide. The first row stands for its
        // whole group, whose members all have the same values.
        auto found = first;
        while (found != last && !same_values(descriptors.row(groups[found->second].front()), row)) ++found;
        if (found == last) {
            group_of_hash.emplace(hash, groups.size());
            groups.push_back({r});
            continue;
        }
        std::vector<int>& group = groups[found->second];
        // A repeated ID is the same catchment again and not a second one: rows with IDs 7, 9, 7
        // and equal values leave the group 7, 9. Rows 7, 7 alone leave a group of one, which is
        // dropped below.
        bool same_id = false;
        for (const int member : group) same_id = same_id || descriptors.id(member) == descriptors.id(r);
        if (!same_id) group.push_back(r);
    }
    // Done only after the scan, as removing a group earlier would shift the indices kept in the
    // map.
    std::erase_if(groups, [](const std::vector<int>& group) { return group.size() < 2; });
    return groups;
}

void find_identical_rows(const catchment_table& descriptors, data_warnings& warnings) {
    for (const std::vector<int>& group : identical_row_groups(descriptors)) {
        // Counts the catchments of every group, also of those past the listing limit: groups of 2
        // and 3 add 5.
        warnings.identical_catchments += static_cast<int>(group.size());
        if (warnings.identical_groups.size() == listed_cases) {
            warnings.more_identical_groups = true;
            continue;
        }
        std::vector<double>& ids = warnings.identical_groups.emplace_back();
        for (const int r : group) ids.push_back(descriptors.id(r));
    }
}

void find_constant_columns(const catchment_table& descriptors, data_warnings& warnings) {
    // In a table of one row every column would count as constant.
    if (descriptors.rows < 2) return;
    for (int c = 1; c <= descriptors.value_count(); ++c) {
        const double value = descriptors.row(0)[static_cast<std::size_t>(c)];
        bool constant = true;
        // Stops at the first row that differs from row 0. A NaN in row 0 equals nothing, so its
        // column is not reported.
        for (int r = 1; r < descriptors.rows && constant; ++r)
            constant = descriptors.row(r)[static_cast<std::size_t>(c)] == value;
        if (constant)
            warnings.constant_columns.push_back(
                {c, descriptors.names.empty() ? "" : descriptors.names[static_cast<std::size_t>(c) - 1], value});
    }
}

void add_codes(const table_codes& codes, data_warnings& warnings) {
    if (codes.count > 0) warnings.codes.push_back(codes);
}

void add_zero_led(const catchment_table& table, const char* file_name, data_warnings& warnings) {
    // The count can exceed the listed IDs, since the table reader keeps only the first ten.
    if (table.zero_led_ids > 0) warnings.zero_led.push_back({file_name, table.zero_led_ids, table.zero_led_listed});
}

}  // namespace

table_codes missing_data_codes(const catchment_table& table, const char* file_name) {
    table_codes codes;
    codes.file_name = file_name;
    for (int r = 0; r < table.rows; ++r) {
        const const_catchment_row row = table.row(r);
        for (std::size_t c = 1; c < row.size(); ++c) {
            if (!is_missing_data_code(row[c])) continue;
            ++codes.count;
            if (codes.listed.size() < listed_cases)
                codes.listed.push_back({table.lines.empty() ? 0 : table.lines[static_cast<std::size_t>(r)],
                                        static_cast<int>(c), row[c], table.id(r),
                                        c <= table.names.size() ? table.names[c - 1] : std::string()});
        }
    }
    return codes;
}

// The order of the calls is the order of the warnings within each list: for codes, parameters,
// descriptors, efficiency, then ungauged. The efficiency codes arrive already counted, and
// identical rows and constant columns are sought in `descriptors` alone.
data_warnings find_data_warnings(const catchment_table* parameters, const catchment_table* descriptors,
                                 const table_codes* efficiency, const catchment_table* ungauged) {
    data_warnings warnings;
    if (descriptors != nullptr) find_identical_rows(*descriptors, warnings);
    if (parameters != nullptr) add_codes(missing_data_codes(*parameters, folder_paths::parameter_table.name), warnings);
    if (descriptors != nullptr)
        add_codes(missing_data_codes(*descriptors, folder_paths::descriptor_table.name), warnings);
    if (efficiency != nullptr) add_codes(*efficiency, warnings);
    if (ungauged != nullptr)
        add_codes(missing_data_codes(*ungauged, folder_paths::ungauged_descriptor_table.name), warnings);
    if (descriptors != nullptr) find_constant_columns(*descriptors, warnings);
    if (parameters != nullptr) add_zero_led(*parameters, folder_paths::parameter_table.name, warnings);
    if (descriptors != nullptr) add_zero_led(*descriptors, folder_paths::descriptor_table.name, warnings);
    if (ungauged != nullptr) add_zero_led(*ungauged, folder_paths::ungauged_descriptor_table.name, warnings);
    return warnings;
}
