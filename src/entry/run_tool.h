#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "common/option_table.h"
#include "common/program_version.h"
#include "common/run_stop.h"
#include "working_folder/working_folder_stages.h"

// The driver's part of run_tool, in the current folder: the run, its stops on
// `stops`, the console's check for loss and the pause, which is decided here
// alone: with `pause`, after a run that ended well (its console not lost) and
// after a stop that asks for it.
int run_in_folder(const std::function<void()>& body, std::FILE* stops, bool pause);

// --help or --version: the text on the console, and status 0 unless it was lost.
int answer_with(const std::string& text);

// The one entry of every tool, from its command line to its exit status.
//
// The options are read by the tool's table; a fault in them, or a working
// folder (--pracovni-slozka) that cannot be entered, stops on the error stream
// without the pause before anything is read or written. --help and --version
// print their text and touch nothing. Otherwise the working folder is entered
// and the driver runs there: every path it reads, writes or prints in a
// message is relative to it (the settings keep the folder as given). Its stops go to
// `stops` (vyber_donoru's to its console, the other tools' to the error
// stream). A tool whose settings have `pause` (vyber_donoru's --bez-pauzy)
// pauses while it is true.
template <class Settings>
int run_tool(const option_table<Settings>& table, const std::vector<std::string>& arguments,
             const std::function<void(const Settings&)>& driver, std::FILE* stops = stderr) {
    Settings settings;
    const stop_outcome read = run_until_stop(
        [&] {
            settings = parse_with_table(table, arguments);
            if (settings.help || settings.version) return;
            enter_working_folder(settings.working_folder);
        },
        stderr);
    if (read.status != 0) return read.status;
    if (settings.help) return answer_with(usage_text(table));
    if (settings.version) return answer_with(version_line(table.help.program));
    bool pause = false;
    if constexpr (requires { settings.pause; }) pause = settings.pause;
    return run_in_folder([&] { driver(settings); }, stops, pause);
}
