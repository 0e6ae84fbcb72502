#include "common/input_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/working_folder.h"

namespace {

TEST(InputFile, ReadsWholeFileAndDropsAByteOrderMarkAtItsStartOnly) {
    const working_folder folder;
    folder.write("a.txt", "\xEF\xBB\xBF" "1\t2\n\xEF\xBB\xBF");
    EXPECT_EQ(read_input_file(folder.path("a.txt").string()), "1\t2\n\xEF\xBB\xBF");
    folder.write("b.txt", std::string("x\0y", 3));
    EXPECT_EQ(read_input_file(folder.path("b.txt").string()), std::string("x\0y", 3));
    EXPECT_FALSE(read_input_file(folder.path("missing.txt").string()).has_value());
}

TEST(InputFile, LinesAreNumberedFromOneAndLoseOneCarriageReturn) {
    std::vector<std::pair<int, std::string>> lines;
    for_each_line("a\r\n\nb\r\r\nc", [&](int number, std::string_view line) { lines.emplace_back(number, line); });
    const std::vector<std::pair<int, std::string>> expected = {{1, "a"}, {2, ""}, {3, "b\r"}, {4, "c"}};
    EXPECT_EQ(lines, expected);
}

TEST(InputFile, FieldsAndTokens) {
    std::vector<std::string_view> fields;
    split_fields(" 1\t\t2  3\t", fields);
    EXPECT_EQ(fields, (std::vector<std::string_view>{"1", "2", "3"}));
    EXPECT_EQ(split_tokens("1\r\n2\v3\f 4\t"), (std::vector<std::string_view>{"1", "2", "3", "4"}));
}

}  // namespace
