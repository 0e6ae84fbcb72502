#include "vyhodnoceni_kombinaci/result_files.h"

#include <charconv>
#include <cstring>

#include "common/input_file.h"
#include "common/number_parse.h"
#include "common/run_stop.h"
#include "vocabulary/stop_messages.h"

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

const char* skip_blanks(const char* p, const char* end) {
    while (p < end && is_blank(*p)) ++p;
    return p;
}

const char* token_end(const char* p, const char* end) {
    while (p < end && !is_blank(*p)) ++p;
    return p;
}

std::string token_at(const char* p, const char* end) { return quoted_value(std::string_view(p, static_cast<std::size_t>(token_end(p, end) - p))); }

constexpr double powers_of_ten[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Reads the real that starts at p and moves p behind it; false when the token
// is not a whole real. Plain decimals of at most 15 digits, the form the run
// writes ("%.4f"), are read directly: their digits form an integer below 2^53
// that is exact as a double, and one division by an exact power of ten rounds
// it correctly, so the value is the same as that of a full decimal read. Any
// other form (nan, inf, exponents, long digit strings) goes to the full read.
bool read_real(const char*& p, const char* end, double& value) {
    const char* q = p;
    const bool negative = q < end && *q == '-';
    if (negative) ++q;
    std::uint64_t mantissa = 0;
    int digits = 0;
    int decimals = 0;
    for (; q < end && is_digit(*q); ++q, ++digits) mantissa = mantissa * 10 + static_cast<unsigned>(*q - '0');
    if (q < end && *q == '.')
        for (++q; q < end && is_digit(*q); ++q, ++digits, ++decimals)
            mantissa = mantissa * 10 + static_cast<unsigned>(*q - '0');
    if (digits > 0 && digits <= 15 && (q == end || is_blank(*q))) {
        double read = static_cast<double>(mantissa);
        if (decimals > 0) read /= powers_of_ten[decimals];
        value = negative ? -read : read;
        p = q;
        return true;
    }
    const char* const stop = token_end(p, end);
    if (!parse_real(std::string_view(p, static_cast<std::size_t>(stop - p)), value)) return false;
    p = stop;
    return true;
}

// Calls visit(line_number, begin, end) for every non-blank line, begin at its
// first character that is not blank.
template <class Visit>
void for_each_filled_line(std::string_view text, Visit&& visit) {
    const char* p = text.data();
    const char* const end = p + text.size();
    int line_number = 0;
    while (p < end) {
        const char* line_end = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        if (line_end == nullptr) line_end = end;
        ++line_number;
        const char* const first = skip_blanks(p, line_end);
        if (first < line_end) visit(line_number, first, line_end);
        p = line_end + 1;
    }
}

// The ID at the start of a line; p moves behind it.
double read_id(const char*& p, const char* end, const std::string& path, int line_number) {
    double id = 0.0;
    const char* const start = p;
    if (!read_real(p, end, id))
        stop_without_pause(stop_message::table_field_not_a_number, path.c_str(), line_number,
                           token_at(start, end).c_str(), "");
    if (!is_whole_number(id))
        stop_without_pause(stop_message::table_id_not_whole, path.c_str(), line_number, token_at(start, end).c_str());
    return id;
}

}  // namespace

void read_deviation_text(std::string_view text, const std::string& path, parameter_count_origin& origin,
                         deviation_rows& rows) {
    rows.ids.clear();
    rows.values.clear();
    rows.passed_over = 0;
    rows.index.clear();
    rows.parameter_count = origin.count;
    std::vector<double>& values = rows.values;

    for_each_filled_line(text, [&](int line_number, const char* p, const char* end) {
        const double id = read_id(p, end, path, line_number);
        // The values go straight to the end of the table and move to the ID's
        // earlier row only when the ID was met before.
        const std::size_t start = values.size();
        for (p = skip_blanks(p, end); p < end; p = skip_blanks(p, end)) {
            double value = 0.0;
            const char* const token = p;
            if (!read_real(p, end, value))
                stop_without_pause(stop_message::table_field_not_a_number, path.c_str(), line_number,
                                   token_at(token, end).c_str(), "");
            values.push_back(value);
        }
        const int count = static_cast<int>(values.size() - start);
        if (count == 0) stop_without_pause(evaluation_message::no_deviation, path.c_str(), line_number);
        if (origin.count == 0) origin = {count, line_number, path};
        if (count != origin.count)
            stop_without_pause(evaluation_message::parameter_count, path.c_str(), line_number, count, origin.count, origin.line,
                 origin.path.c_str());
        rows.parameter_count = count;

        const int row = rows.index.find_or_add(id, static_cast<int>(rows.ids.size()));
        if (row < 0) {
            rows.ids.push_back(id);
            return;
        }
        ++rows.passed_over;
        std::copy(values.begin() + static_cast<std::ptrdiff_t>(start), values.end(),
                  values.begin() + static_cast<std::ptrdiff_t>(row) * count);
        values.resize(start);
    });
}

void read_donor_count_text(std::string_view text, const std::string& path, donor_count_rows& rows) {
    rows.ids.clear();
    rows.counts.clear();
    rows.passed_over = 0;
    rows.index.clear();

    for_each_filled_line(text, [&](int line_number, const char* p, const char* end) {
        const char* const line = p;
        int fields = 0;
        for (const char* q = line; q < end; q = skip_blanks(token_end(q, end), end)) ++fields;
        if (fields != 2) stop_without_pause(evaluation_message::donor_line_fields, path.c_str(), line_number, fields);

        const double id = read_id(p, end, path, line_number);
        p = skip_blanks(p, end);
        const char* const stop = token_end(p, end);
        int count = 0;
        const auto [parsed_end, error] = std::from_chars(p, stop, count);
        if (error != std::errc() || parsed_end != stop || count < 0)
            stop_without_pause(evaluation_message::donor_count_invalid, path.c_str(), line_number, token_at(p, end).c_str());

        const int row = rows.index.find_or_add(id, static_cast<int>(rows.ids.size()));
        if (row < 0) {
            rows.ids.push_back(id);
            rows.counts.push_back(count);
        } else {
            ++rows.passed_over;
            rows.counts[static_cast<std::size_t>(row)] = count;
        }
    });
}
