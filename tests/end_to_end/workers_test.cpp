// Several workers give byte for byte the output of one: the same console, the
// same files, and at a stop the same point of stopping.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/working_folder.h"

namespace {

namespace fs = std::filesystem;

void copy_example(const working_folder& folder) {
    fs::copy(fs::path(VYBER_DONORU_SOURCE_DIR) / "examples/new_england", folder.root(), fs::copy_options::recursive);
}

// One parameter set of the test; a null occupied leaves the run free to finish.
struct variant {
    const char* name;
    const char* settings;  // settings/settings_clus.txt
    const char* occupied;  // a result path made a folder beforehand, or nothing
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const variant& v, std::ostream* out) { *out << v.name; }

// StopInTheMiddle repeats the settings of MaximumDeviation, so only the occupied path makes its
// run end with status 1.
const variant variants[] = {
    {"MaximumDeviation", "1 2.0 1 2.0 1 0.9 0.2 1 0\n", nullptr},
    {"Efficiency", "1 2.0 1 3.0 2 0.6 0.2 1 0\n", nullptr},
    {"FirstTargetsOnlyCanberra", "4 2.0 1 1.2 1 0.9 0.3 2 40\n", nullptr},
    {"StopInTheMiddle", "1 2.0 1 2.0 1 0.9 0.2 1 0\n", "output_data/output_data_2/data_pro_andy_MD_60.txt"},
};

class Workers : public testing::TestWithParam<variant> {};

TEST_P(Workers, ManyWorkersWriteWhatOneWrites) {
    const working_folder one;
    const working_folder many;
    for (const working_folder* folder : {&one, &many}) {
        copy_example(*folder);
        folder->write("settings/settings_clus.txt", GetParam().settings);
        // A folder standing at a result file's path cannot be opened for writing as a file.
        if (GetParam().occupied != nullptr) fs::create_directories(folder->path(GetParam().occupied));
    }
    const run_result sequential = run_driver_in(one, 1);
    const run_result parallel = run_driver_in(many, 4);
    EXPECT_EQ(parallel.status, sequential.status);
    // Equal statuses alone would also pass if both runs failed, so the expected one is pinned: 0,
    // or 1 where a path is occupied.
    EXPECT_EQ(sequential.status, GetParam().occupied == nullptr ? 0 : 1);
    EXPECT_EQ(parallel.console, sequential.console);
    EXPECT_TRUE(folder_contents(many.path("output_data")) == folder_contents(one.path("output_data")));
    // Two empty outputs would compare equal; more than 100 entries are required, in the stopped
    // run too.
    EXPECT_GT(folder_contents(one.path("output_data")).size(), 100u);
}

INSTANTIATE_TEST_SUITE_P(ExampleFolder, Workers, testing::ValuesIn(variants),
                         [](const testing::TestParamInfo<variant>& param_info) { return param_info.param.name; });

}  // namespace
