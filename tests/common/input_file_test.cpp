/*
 * Tests how an input file is read and how its text is cut into lines, fields and tokens. The
 * reading tests make real files in a working_folder, while the cutting tests work on literals in
 * memory.
 */
#include "common/input_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

#include "support/program_run.h"
#include "support/working_folder.h"

namespace {

TEST(InputFile, ReadsWholeFileAndDropsAByteOrderMarkAtItsStartOnly) {
    const working_folder folder;
    // The literal is broken after \xBF because a hex escape takes in every hex digit that follows,
    // the "1" included. The second mark, at the end, must survive as data.
    folder.write("a.txt", "\xEF\xBB\xBF" "1\t2\n\xEF\xBB\xBF");
    const input_file a = read_input_file(folder.path("a.txt").string());
    EXPECT_EQ(a.status, input_status::read);
    EXPECT_EQ(a.text, "1\t2\n\xEF\xBB\xBF");
    // The length is given because a plain literal would end at the NUL and leave only "x" to
    // write.
    folder.write("b.txt", std::string("x\0y", 3));
    EXPECT_EQ(read_input_file(folder.path("b.txt").string()).text, std::string("x\0y", 3));
}

// A folder, a device and a named pipe are refused without reading, so that
// nothing hangs; a missing file is told apart from them.
TEST(InputFile, ReadsOnlyRegularFiles) {
    const working_folder folder;
    std::filesystem::create_directory(folder.path("folder.txt"));
    // /dev/zero never ends, so reading it to its end would not return.
    std::filesystem::create_symlink("/dev/zero", folder.path("zero.txt"));
    ASSERT_TRUE(make_named_pipe(folder.path("pipe.txt")));
    folder.write("real.txt", "1\n");
    // A link to a regular file is read: what counts is the file it leads to, not the link.
    std::filesystem::create_symlink(folder.path("real.txt"), folder.path("link.txt"));
    const struct {
        const char* name;
        input_status status;
    } cases[] = {{"missing.txt", input_status::missing},   {"folder.txt", input_status::not_regular},
                 {"zero.txt", input_status::not_regular},  {"pipe.txt", input_status::not_regular},
                 {"link.txt", input_status::read}};
    for (const auto& c : cases) EXPECT_EQ(read_input_file(folder.path(c.name).string()).status, c.status) << c.name;
}

TEST(InputFile, LinesAreNumberedFromOneAndLoseOneCarriageReturn) {
    std::vector<std::pair<int, std::string>> lines;
    // The empty line keeps its number, only one of the two carriage returns after "b" goes, and
    // the last line arrives without a newline.
    for_each_line("a\r\n\nb\r\r\nc", [&](int number, std::string_view line) { lines.emplace_back(number, line); });
    const std::vector<std::pair<int, std::string>> expected = {{1, "a"}, {2, ""}, {3, "b\r"}, {4, "c"}};
    EXPECT_EQ(lines, expected);
}

TEST(InputFile, FieldsAndTokens) {
    std::vector<std::string_view> fields;
    // Runs of separators, and those at either end, give no empty fields.
    split_fields(" 1\t\t2  3\t", fields);
    EXPECT_EQ(fields, (std::vector<std::string_view>{"1", "2", "3"}));
    EXPECT_EQ(split_tokens("1\r\n2\v3\f 4\t"), (std::vector<std::string_view>{"1", "2", "3", "4"}));
}

}  // namespace
