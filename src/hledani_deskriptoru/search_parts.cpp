#include "hledani_deskriptoru/search_parts.h"

#include <algorithm>
#include <charconv>

#include "common/input_file.h"
#include "common/number_format.h"

namespace {

void append_exact(std::string& text, double value) {
    text += '\t';
    append_shortest(text, value);
}

std::string header_line(int slice, int slices) {
    return "hledani_deskriptoru cast " + std::to_string(slice) + " z " + std::to_string(slices);
}

std::string range_line(number_slice range) {
    return "kombinace " + std::to_string(range.first) + "-" + std::to_string(range.last);
}

std::string result_line(const combination_result& result) {
    std::string line = std::to_string(result.number) + '\t' + std::to_string(result.targets) + '\t' +
                       std::to_string(result.without_donors);
    append_exact(line, result.share_with_donors);
    append_exact(line, result.score);
    for (const deviation_summary& p : result.parameters) {
        line += '\t' + std::to_string(p.finite_count) + '\t' + std::to_string(p.non_finite_count);
        for (const double value : {p.mean, p.p10, p.q1, p.median, p.q3, p.p90, p.score_median})
            append_exact(line, value);
    }
    return line;
}

// Reads one field of a result line; false at the end of the line or on a
// field that is not a number of the kind asked for.
template <class Number>
bool next_field(std::string_view& rest, Number& value) {
    if (rest.empty()) return false;
    const std::size_t tab = rest.find('\t');
    const std::string_view field = rest.substr(0, tab);
    rest.remove_prefix(tab == std::string_view::npos ? rest.size() : tab + 1);
    const auto result = std::from_chars(field.data(), field.data() + field.size(), value);
    return result.ec == std::errc() && result.ptr == field.data() + field.size();
}

std::string closing_line(std::size_t count) { return "konec " + std::to_string(count); }

// The text with its closing line: the count and the checksum of all before it.
std::string closed(std::string text, std::size_t count) {
    const std::string checksum = text_checksum(text);
    return text + closing_line(count) + " kontrola " + checksum + '\n';
}

bool parse_result(std::string_view line, int parameter_count, combination_result& result) {
    long long number = 0;
    bool read = next_field(line, number) && next_field(line, result.targets) &&
                next_field(line, result.without_donors) && next_field(line, result.share_with_donors) &&
                next_field(line, result.score);
    result.number = static_cast<int>(number);
    result.parameters.resize(static_cast<std::size_t>(parameter_count));
    for (deviation_summary& p : result.parameters)
        read = read && next_field(line, p.finite_count) && next_field(line, p.non_finite_count) &&
               next_field(line, p.mean) && next_field(line, p.p10) && next_field(line, p.q1) &&
               next_field(line, p.median) && next_field(line, p.q3) && next_field(line, p.p90) &&
               next_field(line, p.score_median);
    return read && line.empty();
}

// The lines of a part, and whether its head is that of this search's slice:
// a part of another search is foreign however whole.
struct part_lines {
    part_state state = part_state::missing;
    std::string difference;
    input_file file;
    std::vector<std::string_view> lines;
    std::size_t first = 0;  // the first line after the head
};

part_lines read_head(const std::string& path, const search_identity& identity, int slice, int slices,
                     number_slice range) {
    part_lines part;
    part.file = read_input_file(path);
    if (part.file.status == input_status::missing) return part;
    for_each_line(part.file.text, [&](int, std::string_view line) { part.lines.push_back(line); });

    std::vector<std::string> head{header_line(slice, slices)};
    head.insert(head.end(), identity.lines.begin(), identity.lines.end());
    head.push_back(range_line(range));
    for (std::size_t i = 0; i < head.size(); ++i) {
        if (i >= part.lines.size()) {
            part.state = part_state::cut_short;
            return part;
        }
        if (part.lines[i] != head[i]) {
            part.state = part_state::foreign;
            part.difference = std::string(part.lines[i]);
            return part;
        }
    }
    part.state = part_state::whole;
    part.first = head.size();
    return part;
}

// Whether the part's last line closes it for `count` lines, with the checksum
// of every line before it: whole, unchecked (closed as an earlier build closed
// parts), altered, or cut short.
part_state closing_state(const part_lines& part, std::size_t count) {
    const std::string_view last = part.lines.back();
    const std::string closing = closing_line(count);
    if (last == closing) return part_state::unchecked;
    const std::string_view checked = " kontrola ";
    if (!last.starts_with(closing) || last.substr(closing.size(), checked.size()) != checked) return part_state::cut_short;
    // Over the lines as read, each with its line end: a part whose line ends
    // became CR LF on its way between machines is still the part it was.
    std::string before;
    for (std::size_t i = 0; i + 1 < part.lines.size(); ++i) (before += part.lines[i]) += '\n';
    return last.substr(closing.size() + checked.size()) == text_checksum(before) ? part_state::whole
                                                                                  : part_state::altered;
}

void append_tally(std::string& line, const score_tally& tally) {
    line += '\t' + std::to_string(tally.combinations) + '\t' + std::to_string(tally.finite);
    append_exact(line, tally.best);
    append_exact(line, tally.highest_finite);
    for (std::size_t bin = 0; bin < tally.bins.size(); ++bin)
        if (tally.bins[bin] > 0) line += '\t' + std::to_string(bin) + ':' + std::to_string(tally.bins[bin]);
}

bool parse_tally(std::string_view rest, score_tally& tally) {
    if (!next_field(rest, tally.combinations) || !next_field(rest, tally.finite) || !next_field(rest, tally.best) ||
        !next_field(rest, tally.highest_finite))
        return false;
    while (!rest.empty()) {
        const std::size_t tab = rest.find('\t');
        const std::string_view field = rest.substr(0, tab);
        rest.remove_prefix(tab == std::string_view::npos ? rest.size() : tab + 1);
        const std::size_t colon = field.find(':');
        std::string_view bin_text = field.substr(0, colon);
        std::string_view count_text = colon == std::string_view::npos ? std::string_view() : field.substr(colon + 1);
        int bin = 0;
        std::uint32_t count = 0;
        if (!next_field(bin_text, bin) || !next_field(count_text, count) || bin < 0 || bin >= histogram_bins)
            return false;
        tally.bins[static_cast<std::size_t>(bin)] += count;
    }
    return true;
}

// A summary line's tally added into a summary's tally (of an empty one when
// this is the first part).
bool add_tally_line(std::string_view rest, score_tally& into) {
    score_tally tally;
    tally.bins.assign(histogram_bins, 0);
    if (!parse_tally(rest, tally)) return false;
    merge_tally(into, tally);
    return true;
}

bool starts_with(std::string_view& line, std::string_view word) {
    if (!line.starts_with(word)) return false;
    line.remove_prefix(word.size());
    return true;
}

// The summary lines of a best-form part from line `first` on, over the pool:
// false unless they count every combination of the slice.
bool read_summary(const part_lines& part, std::size_t first, const part_format& format,
                  const combination_numbering& numbering, search_summary& read) {
    read = empty_summary(numbering.pool);
    std::string_view line = part.lines[first];
    if (!starts_with(line, "vse\t") || !add_tally_line(line, read.all) || read.all.combinations != format.range.size())
        return false;
    for (std::size_t p = 0; p < read.descriptors.size(); ++p) {
        line = part.lines[first + 1 + p];
        int column = 0;
        if (!starts_with(line, "deskriptor\t") || !next_field(line, column) ||
            column != read.descriptors[p].column || !next_field(line, read.descriptors[p].best_without) ||
            !add_tally_line(line, read.descriptors[p].with))
            return false;
    }
    return true;
}

// The `count` result lines from the part's first line after the head: in the
// every form each combination of the slice in number order, in the best form
// combinations of the slice best first.
bool read_results(const part_lines& part, std::size_t count, const part_format& format,
                  const combination_numbering& numbering, int parameter_count,
                  std::vector<combination_result>& results) {
    const number_slice range = format.range;
    std::vector<int> positions = format.best == 0 ? numbering.positions_of(range.first) : std::vector<int>{};
    for (std::size_t i = 0; i < count; ++i) {
        combination_result result;
        if (!parse_result(part.lines[part.first + i], parameter_count, result)) return false;
        const auto number = static_cast<std::uint64_t>(result.number);
        if (format.best == 0) {
            if (number != range.first + i) return false;
            result.columns = numbering.columns_of(positions);
            numbering.advance(positions);
        } else {
            if (number < range.first || number > range.last) return false;
            result.columns = numbering.columns_of(numbering.positions_of(number));
        }
        results.push_back(std::move(result));
    }
    return true;
}

}  // namespace

std::string part_text(const part_format& format, const std::vector<combination_result>& results,
                      const search_summary& summary) {
    std::string text = header_line(format.slice, format.slices) + '\n';
    for (const std::string& line : format.identity.lines) text += line + '\n';
    text += range_line(format.range) + '\n';
    for (const combination_result& result : results) text += result_line(result) + '\n';
    if (format.best > 0) {
        std::string line = "vse";
        append_tally(line, summary.all);
        text += line + '\n';
        for (const descriptor_tally& descriptor : summary.descriptors) {
            line = "deskriptor\t" + std::to_string(descriptor.column);
            append_exact(line, descriptor.best_without);
            append_tally(line, descriptor.with);
            text += line + '\n';
        }
    }
    return closed(std::move(text), results.size());
}

part_state read_part(const std::string& path, const part_format& format, const combination_numbering& numbering,
                     int parameter_count, result_keeper& keeper, std::string& difference) {
    const part_lines part = read_head(path, format.identity, format.slice, format.slices, format.range);
    difference = part.difference;
    if (part.state != part_state::whole) return part.state;

    const std::size_t count = format.best == 0 ? format.range.size() : std::min<std::uint64_t>(format.range.size(), format.best);
    const std::size_t summary_lines = format.best == 0 ? 0 : 1 + numbering.pool.size();
    if (part.lines.size() != part.first + count + summary_lines + 1) return part_state::cut_short;
    if (const part_state closing = closing_state(part, count); closing != part_state::whole) return closing;
    // The summary first: it says whether the part counted its whole slice.
    search_summary read;
    if (format.best > 0 && !read_summary(part, part.first + count, format, numbering, read)) return part_state::cut_short;
    std::vector<combination_result> results;
    results.reserve(count);
    if (!read_results(part, count, format, numbering, parameter_count, results)) return part_state::cut_short;
    keep_part(keeper, std::move(results), read);
    return part_state::whole;
}
