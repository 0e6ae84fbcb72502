/*
 * Writes one slice of a search as text and reads it back. part_text puts a head (slice, identity
 * lines, range of numbers) before one tab-separated line per combination and a closing count.
 * read_part builds the same head and compares it before it reads any result, so both directions
 * share header_line and range_line. The columns are not stored but rebuilt from the range and the
 * numbering, which must therefore be the one the slice was computed with.
 */
#include "hledani/search_parts.h"

#include <charconv>

#include "common/input_file.h"
#include "common/number_format.h"

namespace {

// The tab goes before the value, so the call can follow a field already written and leaves no tab
// at the end of the line.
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

// The order of the fields is the file format, and parse_result reads the same order, so the two
// must change together. Five fields for the combination are followed by nine for each parameter,
// two counts and seven values: with 3 parameters a line has 5 + 3 * 9 = 32 fields.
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
    // The last field has no tab after it; npos + 1 would wrap to 0 and leave the field in rest, so
    // that case removes everything.
    rest.remove_prefix(tab == std::string_view::npos ? rest.size() : tab + 1);
    const auto result = std::from_chars(field.data(), field.data() + field.size(), value);
    // from_chars stops without an error at the first character it cannot use, so "12x" is rejected
    // only by the test that the whole field was read.
    return result.ec == std::errc() && result.ptr == field.data() + field.size();
}

// True only when the line holds exactly the expected fields. After the first bad or missing one,
// read stays false and the && chains skip the remaining reads; text left over at the end fails
// too. On false the result may be half filled and must be dropped.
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

}  // namespace

std::string part_text(const search_identity& identity, int slice, int slices, number_slice range,
                      const std::vector<combination_result>& results) {
    std::string text = header_line(slice, slices) + '\n';
    for (const std::string& line : identity.lines) text += line + '\n';
    text += range_line(range) + '\n';
    // The results must be in ascending number from range.first without gaps, since read_part
    // expects number range.first + i on line i.
    for (const combination_result& result : results) text += result_line(result) + '\n';
    // The count on the last line lets read_part notice a file that was cut off cleanly between two
    // lines.
    text += "konec " + std::to_string(results.size()) + '\n';
    return text;
}

// The state follows the checks: a missing file returns the initial one, then it is foreign while
// the head is compared, cut_short while the results are read, and whole only at the end. Each
// early return thus carries the right state. Results read before a bad line stay in the reading,
// so they count only when the state is whole.
part_reading read_part(const std::string& path, const search_identity& identity, int slice, int slices,
                       number_slice range, const combination_numbering& numbering, int parameter_count) {
    part_reading reading;
    const input_file file = read_input_file(path);
    if (file.status == input_status::missing) return reading;
    // These views point into file.text and are valid only as long as file is; what goes into the
    // reading is copied.
    std::vector<std::string_view> lines;
    for_each_line(file.text, [&](int, std::string_view line) { lines.push_back(line); });

    // The identity first: a part of another search is foreign however whole.
    reading.state = part_state::foreign;
    const std::vector<std::string> expected_head = [&] {
        std::vector<std::string> head{header_line(slice, slices)};
        head.insert(head.end(), identity.lines.begin(), identity.lines.end());
        head.push_back(range_line(range));
        return head;
    }();
    for (std::size_t i = 0; i < expected_head.size(); ++i) {
        // A head that matches as far as it goes belongs to this search, so its early end means cut
        // short, not foreign.
        if (i >= lines.size()) {
            reading.state = part_state::cut_short;
            return reading;
        }
        if (lines[i] != expected_head[i]) {
            reading.difference = std::string(lines[i]);
            return reading;
        }
    }

    reading.state = part_state::cut_short;
    const std::size_t first = expected_head.size();
    const std::size_t count = range.size();
    // With 4 identity lines the head has 6 lines, so 10 results need 6 + 10 + 1 = 17 lines. The
    // size test comes first, which also ensures that back() has a line to read.
    if (lines.size() != first + count + 1 || lines.back() != "konec " + std::to_string(count)) return reading;
    std::vector<int> positions = numbering.positions_of(range.first);
    for (std::size_t i = 0; i < count; ++i) {
        combination_result result;
        // With range.first 101 the third line must carry number 103; otherwise the columns rebuilt
        // for it would belong to another combination.
        if (!parse_result(lines[first + i], parameter_count, result) ||
            static_cast<std::uint64_t>(result.number) != range.first + i)
            return reading;
        result.columns = numbering.columns_of(positions);
        numbering.advance(positions);
        reading.results.push_back(std::move(result));
    }
    reading.state = part_state::whole;
    return reading;
}
