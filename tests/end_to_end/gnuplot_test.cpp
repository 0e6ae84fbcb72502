// gnuplot reads the plot scripts: targets with no donor, one donor and
// several donors, under both methods. The scripts name their curve data files
// under C:\donor_select and end on the Windows screen terminal; a copy of
// each, with those paths pointing at the local files and the screen terminal
// replaced by the dumb one, must run through gnuplot without an error and
// leave a non-empty PostScript file.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "end_to_end/leave_one_out_fixture.h"
#include "support/program_run.h"

namespace {

namespace fs = std::filesystem;

struct gnuplot_result {
    int status = -1;  // 127: gnuplot could not be started
    std::string screen;
    std::string errors;
};

// Runs gnuplot on the script with the working folder as its current folder
// and GNUTERM=dumb in its environment.
gnuplot_result run_gnuplot(const working_folder& folder, const fs::path& script) {
    const program_run run = run_program("gnuplot", folder.root(), {script.string()}, {"GNUTERM=dumb"});
    return {run.status, run.out, run.err};
}

// The script with every quoted C:\donor_select\... path made the local file's
// absolute path, and "set t windows" made "set t dumb".
std::string local_script(const working_folder& folder, std::string script) {
    const std::string prefix = "'C:\\donor_select\\";
    for (std::size_t at; (at = script.find(prefix)) != std::string::npos;) {
        const std::size_t start = at + prefix.size();
        const std::size_t end = script.find('\'', start);
        std::string relative = script.substr(start, end - start);
        for (char& c : relative)
            if (c == '\\') c = '/';
        script.replace(at + 1, end - at - 1, folder.path(relative).string());
    }
    const std::string windows = "set t windows\n";
    const std::size_t terminal = script.find(windows);
    if (terminal != std::string::npos) script.replace(terminal, windows.size(), "set t dumb\n");
    return script;
}

// The PostScript file that the script names on its "set out '...'" line.
std::string postscript_name(const std::string& script) {
    const std::string key = "set out '";
    const std::size_t at = script.find(key);
    if (at == std::string::npos) return "";
    const std::size_t start = at + key.size();
    return script.substr(start, script.find('\'', start) - start);
}

TEST(Gnuplot, ReadsThePlotScriptsOfNoneOneAndSeveralDonors) {
    const working_folder folder;
    // MD: 11 and 12 one donor each, 13 none, 14 three; CE: the same but two for 14.
    for (const char* settings : {"1 2.0 1 1.5 1 0.5 0.5 1 0\n", "1 2.0 1 1.5 2 0.5 0.5 1 0\n"}) {
        folder.write_inputs(settings, leave_one_out::parameters, leave_one_out::descriptors,
                            leave_one_out::settings_deskriptory, leave_one_out::combinations);
        ASSERT_EQ(run_tool(folder).status, 0);
    }
    int scripts = 0;
    for (const std::string& name : folder.list("output_data/output_data_1")) {
        if (!name.ends_with(".GNU")) continue;
        ++scripts;
        SCOPED_TRACE(name);
        const std::string script = folder.read("output_data/output_data_1/" + name);
        ASSERT_NE(script.find("set t windows\n"), std::string::npos);
        const std::string local = local_script(folder, script);
        ASSERT_EQ(local.find("C:\\"), std::string::npos) << local;
        const fs::path copy = folder.path("gnuplot_" + name);
        folder.write(copy.filename().string(), local);

        const gnuplot_result result = run_gnuplot(folder, copy);
        ASSERT_NE(result.status, 127) << "gnuplot cannot be started; it must be installed (Debian package gnuplot-nox)";
        EXPECT_EQ(result.status, 0) << result.errors << "\n" << local;
        // The screen plot shows the target's key entry, also with no donor.
        EXPECT_NE(result.screen.find("ungauged catchment"), std::string::npos) << result.screen;
        const std::string postscript = postscript_name(script);
        ASSERT_FALSE(postscript.empty());
        EXPECT_TRUE(folder.exists(postscript)) << postscript;
        if (folder.exists(postscript)) {
            EXPECT_GT(fs::file_size(folder.path(postscript)), 0u) << postscript;
        }
    }
    EXPECT_EQ(scripts, 8);
}

}  // namespace
