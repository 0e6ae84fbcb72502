#pragma once

#include <string>
#include <vector>

#include "common/read_log.h"

// The record beside every report set of vyhodnoceni_kombinaci,
// hledani_deskriptoru and prenos_parametru: what produced the reports, as
// plain "key<TAB>value" lines, nothing in it that changes from run to run
// but the inputs and the build (no time, no folder but those given).
struct run_record {
    std::string version;                 // the --version line, without its line end
    const char* program = "";
    std::vector<std::string> arguments;  // as given, without the program
    bool rules_in_use = false;           // settings/settings_darci.txt was read
    int not_donors = 0;                  // catchments the rules keep from being donors
    int not_scored = 0;                  // targets the rules keep out of the scores
    // The report files the run wrote, in order (the evaluation's and the
    // search's, whose folders keep other runs' reports).
    std::vector<std::string> written;
};

struct donor_rules;

// The record of a run of `program` (its --version line) with these arguments
// under these rules.
run_record run_record_of(const char* program, const std::vector<std::string>& arguments, const donor_rules& rules);

// A command line as a POSIX shell would take it back: an argument of other
// characters than letters, digits and "_-./=,:+%@" in single quotes.
std::string command_line_text(const char* program, const std::vector<std::string>& arguments);

// The record's text over the files read: lines "nastroj", "prikaz",
// "nastaveni_behu", "nastaveni_deskriptoru", "pravidla_darcu",
// "vynechano_darcu", "vynechano_cilu", then one "vstup" line per file read
// (path, size in bytes, FNV-1a 64 in 16 hex digits) and one "vystup" line
// per report file written (path).
std::string run_record_text(const run_record& record, const std::vector<file_read>& files);

// The record over the files read so far.
std::string run_record_text(const run_record& record);
