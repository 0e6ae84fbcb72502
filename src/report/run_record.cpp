/*
 * Writes the record of a run as tab-separated lines, each a key and its values: the tool, its
 * command, the settings, the donor counts, then the input and output files. run_record_of gathers
 * what is known from the program and the donor rules, and run_record_text adds the files read and
 * formats everything. Settings are quoted from the text that was actually read, not from the files
 * as they are now. Free text passes through one_line, so a stray tab or line end cannot break the
 * layout.
 */
#include "report/run_record.h"

#include <string_view>

#include "common/input_file.h"
#include "common/printf_text.h"
#include "common/program_version.h"
#include "data/donor_rules.h"
#include "vocabulary/paths.h"

namespace {

// Tells whether a POSIX shell would take the argument literally without quotes. An empty argument
// is not plain, because unquoted it would vanish from the command.
bool plain_argument(const std::string& argument) {
    if (argument.empty()) return false;
    for (const char c : argument) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           std::string_view("_-./=,:+%@").find(c) != std::string_view::npos;
        if (!plain) return false;
    }
    return true;
}

std::string quoted_argument(const std::string& argument) {
    if (plain_argument(argument)) return argument;
    std::string quoted = "'";
    // A single quote cannot stand inside single quotes, so it closes them, adds an escaped quote
    // and opens them again: it's becomes 'it'\''s'.
    for (const char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// A value of one line: tabs, line ends and other control characters become spaces.
std::string one_line(std::string_view text) {
    std::string line(text);
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return line;
}

// A path matches if it is the relative path or ends in a slash and that path, so a longer file
// name with the same ending does not match. The pointer refers into the given list and is valid as
// long as that list is unchanged.
const file_read* find_read(const std::vector<file_read>& files, const char* relative) {
    const std::string tail = std::string("/") + relative;
    const file_read* found = nullptr;
    for (const file_read& file : files)
        if (file.path == relative || file.path.ends_with(tail)) found = &file;  // the latest read
    return found;
}

// A settings file's values as read, joined by single spaces; "neucteno"
// when the tool did not read it.
std::string settings_values(const std::vector<file_read>& files, const char* relative, const char* absent) {
    // A file that was not read gives the absent text; one that was read but holds no tokens gives
    // an empty value, so the two cases can be told apart.
    const file_read* file = find_read(files, relative);
    if (file == nullptr) return absent;
    std::string values;
    for (const std::string_view token : split_tokens(file->text)) values += (values.empty() ? "" : " ") + one_line(token);
    return values;
}

}  // namespace

// The list of written files is not filled here and is left to the caller. The program name is kept
// as a pointer, so its text must outlive the record.
run_record run_record_of(const char* program, const std::vector<std::string>& arguments, const donor_rules& rules) {
    run_record record;
    record.version = version_line(program);
    // Left in place, the line end would be turned into a trailing space by one_line.
    if (record.version.ends_with('\n')) record.version.pop_back();
    record.program = program;
    record.arguments = arguments;
    record.rules_in_use = rules.in_use;
    record.not_donors = rules.ineligible_count();
    record.not_scored = rules.unscored_count();
    return record;
}

std::string command_line_text(const char* program, const std::vector<std::string>& arguments) {
    std::string text = program;
    for (const std::string& argument : arguments) text += " " + quoted_argument(argument);
    return text;
}

std::string run_record_text(const run_record& record, const std::vector<file_read>& files) {
    std::string text = "nastroj\t" + one_line(record.version) + "\n";
    text += "prikaz\t" + one_line(command_line_text(record.program, record.arguments)) + "\n";
    text += "nastaveni_behu\t" + settings_values(files, folder_paths::run_settings.path, "neucteno") + "\n";
    text += "nastaveni_deskriptoru\t" + settings_values(files, folder_paths::descriptor_settings.path, "neucteno") + "\n";
    // "zadna" stands both for rules that are not in use and for a rules file that was not read.
    text += "pravidla_darcu\t" +
            (record.rules_in_use ? settings_values(files, folder_paths::donor_rule_settings.path, "zadna") : "zadna") +
            "\n";
    text += printf_text("vynechano_darcu\t%d\nvynechano_cilu\t%d\n", record.not_donors, record.not_scored);
    // Every read has its own line with path, size and checksum, the checksum padded to 16
    // hexadecimal digits. The casts match the integer types to %llu and %llx on platforms that
    // define them differently.
    for (const file_read& file : files)
        text += printf_text("vstup\t%s\t%llu\t%016llx\n", one_line(file.path).c_str(),
                            static_cast<unsigned long long>(file.size), static_cast<unsigned long long>(file.checksum));
    for (const std::string& path : record.written) text += "vystup\t" + one_line(path) + "\n";
    return text;
}

// Takes the list of reads as it stands at this call, so call it once the inputs have been read and
// record.written is complete.
std::string run_record_text(const run_record& record) { return run_record_text(record, files_read()); }
