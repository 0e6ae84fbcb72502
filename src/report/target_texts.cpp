/*
 * Builds the texts of a target's result files in memory and leaves the writing to the caller.
 * Numbers are appended straight to one growing string with a fixed number of decimals for each
 * kind of file. In the tables a tab follows every value, the last one too, so a row ends with a
 * tab and then the line end.
 */
#include "report/target_texts.h"

#include "common/number_format.h"
#include "donors/andrews_curves.h"

std::string donor_count_line(double target_id, int donor_count) {
    std::string line;
    append_fixed(line, target_id, 0);
    line += "\t ";
    append_int(line, donor_count);
    line += '\n';
    return line;
}

std::string distance_file_text(const std::vector<screening_record>& records) {
    std::string text;
    for (const screening_record& record : records) {
        // The braces fix the column order: ID, distance, score. An empty record list gives an
        // empty text.
        for (const double value : {record.id, record.distance, record.score}) {
            append_fixed(text, value, 6);
            text += '\t';
        }
        text += '\n';
    }
    return text;
}

std::string curve_data_text(const std::vector<double>& t, std::span<const double> curves) {
    // The curves lie end to end, curve_points values each: with 201 points, 603 values make 3
    // curves.
    const std::size_t curve_count = curves.size() / curve_points;
    std::string text;
    // Seven characters a value fit a text such as "-1.234" and its tab; longer values only make
    // the string grow. The 1 added is the column of t.
    text.reserve(static_cast<std::size_t>(curve_points) * (curve_count + 1) * 7);
    for (int i = 0; i < curve_points; ++i) {
        append_fixed(text, t[static_cast<std::size_t>(i)], 3);
        text += '\t';
        for (std::size_t c = 0; c < curve_count; ++c) {
            // Turns curves stored one after another into columns: with 201 points, point 5 of
            // curve 2 is value 2 * 201 + 5 = 407.
            append_fixed(text, curves[c * curve_points + static_cast<std::size_t>(i)], 3);
            text += '\t';
        }
        text += '\n';
    }
    return text;
}

namespace {

// Adds to what the text already holds and writes no line end; the callers place it.
void append_values(std::string& text, std::span<const double> values) {
    for (const double value : values) {
        append_fixed(text, value, 4);
        text += '\t';
    }
}

}  // namespace

std::string weighted_parameters_text(std::span<const double> own, std::span<const double> weighted) {
    std::string file = "optimalni hodnoty parametru modelu pro toto nepozorovane povodi\n";
    append_values(file, own);
    file += "\nhodnoty parametru modelu vypoctene jako vazeny prumer pro toto nepozorovane povodi\n";
    append_values(file, weighted);
    file += '\n';
    return file;
}

std::string deviation_line(double target_id, std::span<const double> deviations) {
    std::string line;
    append_fixed(line, target_id, 4);
    line += '\t';
    append_values(line, deviations);
    line += '\n';
    return line;
}
