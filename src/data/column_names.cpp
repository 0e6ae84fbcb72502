/*
 * Turns column numbers into labels for reports and names from the command line back into column
 * numbers. Both count columns from 1 while the names sit in a vector from 0, hence the shifts by
 * one. A list keeps its given order, and members_of_list passes whatever is not a location member
 * on to columns_of_list, one item at a time.
 */
#include "data/column_names.h"

#include <algorithm>

#include "common/input_file.h"
#include "common/printf_text.h"
#include "common/run_stop.h"
#include "data/location_member.h"
#include "vocabulary/stop_messages.h"

std::string descriptor_set_label(const column_names& names, const combination& columns) {
    if (names.empty()) return columns_text(columns);
    std::string label;
    for (const int column : columns) {
        if (!label.empty()) label += ' ';
        label += column_label(names, column);
    }
    return label;
}

namespace {

// The names of a header for a message: each quoted short, the first 20, then
// how many there are in all.
std::string names_list(const column_names& names) {
    constexpr std::size_t listed = 20;
    std::string list;
    for (std::size_t i = 0; i < names.size() && i < listed; ++i) list += (i == 0 ? "" : ", ") + quoted_value(names[i]);
    // With 23 names the first 20 are quoted and the text ends in ", ... (celkem 23)".
    if (names.size() > listed) list += printf_text(", ... (celkem %zu)", names.size());
    return list;
}

// The lower bound matters: column 0 would pass the size test alone and then index before the first
// name.
bool is_named(const column_names& names, int column) {
    return column >= 1 && static_cast<std::size_t>(column) <= names.size();
}

}  // namespace

// The location test comes first, so a location member is never looked up among the names or shown
// as a bare number.
std::string column_label(const column_names& names, int column) {
    if (is_location_member(column)) return location_member_text(column);
    return is_named(names, column) ? names[static_cast<std::size_t>(column) - 1] : std::to_string(column);
}

std::string parameter_label(const column_names& names, int parameter) {
    return is_named(names, parameter) ? names[static_cast<std::size_t>(parameter) - 1] : "p" + std::to_string(parameter);
}

int names_disagreement(const column_names& a, const column_names& b) {
    if (a.empty() || b.empty()) return 0;
    // The four-iterator form stops at the end of the shorter list. For "area lat" against "area
    // elev" it stops at offset 1, which gives column 2.
    const auto differs = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return differs.first == a.end() ? 0 : static_cast<int>(differs.first - a.begin()) + 1;
}

std::vector<int> columns_of_list(const column_list& list, const column_names& names, const char* option,
                                 const char* table_file) {
    std::vector<int> columns;
    for (const column_list_item& item : list) {
        if (item.name.empty()) {
            // An item without a name is a range with both ends included: 3 to 5 adds 3, 4 and 5.
            for (int column = item.first; column <= item.last; ++column) columns.push_back(column);
            continue;
        }
        const auto named = std::find(names.begin(), names.end(), item.name);
        // Tested before the failed lookup, which an empty header also causes, so that a missing
        // header gets its own message.
        if (names.empty())
            stop_without_pause(stop_message::column_name_without_header, option, quoted_value(item.name).c_str(),
                               table_file);
        if (named == names.end())
            stop_without_pause(stop_message::column_name_unknown, option, quoted_value(item.name).c_str(), table_file,
                               printf_text(stop_message::column_names_listed, names_list(names).c_str()).c_str());
        columns.push_back(static_cast<int>(named - names.begin()) + 1);
    }
    return columns;
}

std::vector<int> members_of_list(const column_list& list, const column_names& names, const char* option,
                                 const char* table_file) {
    const std::string where = printf_text("volba %s", option);
    std::vector<int> members;
    for (const column_list_item& item : list) {
        // A name is tried as a location member first, so a table column of the same name cannot be
        // chosen through it.
        const std::optional<int> located =
            item.name.empty() ? std::nullopt : location_member_of(item.name, where.c_str());
        if (located) {
            members.push_back(*located);
            continue;
        }
        for (const int column : columns_of_list({item}, names, option, table_file)) members.push_back(column);
    }
    return with_location_last(std::move(members), where.c_str());
}
