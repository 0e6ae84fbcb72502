#include "prenos_parametru/best_ranked_combination.h"

#include <algorithm>

#include "common/input_file.h"
#include "common/number_parse.h"
#include "common/run_stop.h"
#include "vocabulary/stop_messages.h"

namespace {

using fields = std::vector<std::string_view>;

// The header (the first non-blank line) and the data line ranked first, with
// their numbers; a missing one has 0.
struct head_lines {
    int header_line = 0;
    fields header;
    int first_line = 0;
    fields first;
};

// The fields of a line between its tabs. The names of a combination's
// descriptors (column nazvy_deskriptoru) are one field joined by spaces, so
// a ranking that has them is read by its tabs alone.
void split_at_tabs(std::string_view line, fields& out) {
    out.clear();
    while (true) {
        const std::size_t tab = line.find('\t');
        out.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return;
        line.remove_prefix(tab + 1);
    }
}

int whole_field(const fields& line_fields, int line_number, std::size_t column, const std::string& path) {
    int value = 0;
    if (!parse_int(line_fields[column], value))
        stop_without_pause(stop_message::field_not_whole, path.c_str(), line_number,
                           quoted_value(line_fields[column]).c_str(), "");
    return value;
}

// Every data line up to the one whose poradi is 1 must have the header's
// count of fields and a whole rank; the ranking is normally written in rank
// order, but a file sorted or edited otherwise is still read by its ranks.
head_lines read_head(std::string_view text, const std::string& path) {
    head_lines head;
    bool named = false;
    bool any_data = false;
    std::size_t rank_column = 0;
    fields line_fields;
    for_each_line(text, [&](int line_number, std::string_view line) {
        if (head.first_line != 0 || is_blank_line(line)) return;
        if (head.header_line == 0) {
            head.header_line = line_number;
            split_fields(line, head.header);
            named = std::find(head.header.begin(), head.header.end(), "nazvy_deskriptoru") != head.header.end();
            return;
        }
        if (named)
            split_at_tabs(line, line_fields);
        else
            split_fields(line, line_fields);
        if (line_fields.size() != head.header.size())
            stop_without_pause(stop_message::transfer::evaluation_field_count, path.c_str(), line_number,
                               static_cast<int>(head.header.size()), static_cast<int>(line_fields.size()));
        if (!any_data) {
            const auto found = std::find(head.header.begin(), head.header.end(), "poradi");
            if (found == head.header.end())
                stop_without_pause(stop_message::transfer::evaluation_column_missing, path.c_str(), head.header_line,
                                   "poradi");
            rank_column = static_cast<std::size_t>(found - head.header.begin());
            any_data = true;
        }
        if (whole_field(line_fields, line_number, rank_column, path) != 1) return;
        head.first_line = line_number;
        head.first = line_fields;
    });
    if (!any_data) stop_without_pause(stop_message::no_combination, path.c_str());
    if (head.first_line == 0) stop_without_pause(stop_message::transfer::evaluation_without_first, path.c_str());
    return head;
}

bool has_column(const head_lines& head, const std::string& name) {
    return std::find(head.header.begin(), head.header.end(), name) != head.header.end();
}

std::size_t column_of(const head_lines& head, const std::string& name, const std::string& path) {
    const auto found = std::find(head.header.begin(), head.header.end(), name);
    if (found == head.header.end())
        stop_without_pause(stop_message::transfer::evaluation_column_missing, path.c_str(), head.header_line,
                           name.c_str());
    return static_cast<std::size_t>(found - head.header.begin());
}

int whole_field(const head_lines& head, std::size_t column, const std::string& path) {
    return whole_field(head.first, head.first_line, column, path);
}

}  // namespace

ranked_combination parse_best_ranked_combination(std::string_view text, const std::string& path) {
    const head_lines head = read_head(text, path);

    ranked_combination best;
    best.rank = whole_field(head, column_of(head, "poradi", path), path);
    best.number = whole_field(head, column_of(head, "kombinace", path), path);
    // deskriptor_1 must be there; the others follow it while they are.
    for (int w = 1;; ++w) {
        const std::string name = "deskriptor_" + std::to_string(w);
        if (w > 1 && !has_column(head, name)) break;
        best.columns.push_back(whole_field(head, column_of(head, name, path), path));
    }
    const std::size_t score = column_of(head, "skore", path);
    if (!parse_real(head.first[score], best.score))
        stop_without_pause(stop_message::table_field_not_a_number, path.c_str(), head.first_line,
                           quoted_value(head.first[score]).c_str(), "");
    return best;
}

ranked_combination read_best_ranked_combination(const std::string& path) {
    input_file file = read_input_file(path);
    switch (file.status) {
        case input_status::read: break;
        case input_status::missing: stop_without_pause(stop_message::transfer::evaluation_missing, path.c_str());
        case input_status::not_regular: stop_without_pause(stop_message::input_not_regular, path.c_str());
        case input_status::unreadable: stop_without_pause(stop_message::input_unreadable, path.c_str());
    }
    return parse_best_ranked_combination(file.text, path);
}
