// The operating system's calls of the tools, in the form this build has
// (POSIX or Windows): files read and written as bytes, a whole file replacing
// an existing one, and UTF-8 names with Czech letters.

#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>

#include "platform/folders.h"
#include "platform/processors.h"
#include "support/working_folder.h"

namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
const char* const null_device = "NUL";
#else
const char* const null_device = "/dev/null";
#endif

// A path of the folder as UTF-8 text, as the tools hold every path.
std::string utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string read(const std::string& path) {
    std::string text;
    EXPECT_EQ(read_regular_file(path, text), file_read_status::read) << path;
    return text;
}

TEST(PlatformFiles, OnlyRegularFilesAreReadAndTheirBytesAsTheyAre) {
    const working_folder folder;
    const std::string bytes("a\r\nb\n\0c\x1a", 9);
    folder.write("file.txt", bytes);
    fs::create_directory(folder.path("folder"));
    const struct {
        std::string path;
        file_read_status status;
        bool opens;
    } cases[] = {
        {utf8(folder.path("file.txt")), file_read_status::read, true},
        {utf8(folder.path("missing.txt")), file_read_status::missing, false},
        {utf8(folder.path("folder")), file_read_status::not_regular, true},
        {null_device, file_read_status::not_regular, true},
    };
    for (const auto& c : cases) {
        std::string text = "left over";
        EXPECT_EQ(read_regular_file(c.path, text), c.status) << c.path;
        EXPECT_EQ(text, c.status == file_read_status::read ? bytes : "") << c.path;
        EXPECT_EQ(opens_for_reading(c.path), c.opens) << c.path;
    }
}

TEST(PlatformFiles, WritesReplaceOrAppendTheBytesAsTheyAre) {
    const working_folder folder;
    const std::string path = utf8(folder.path("result.txt"));
    ASSERT_TRUE(write_file(path, "a much longer first content\n", false));
    ASSERT_TRUE(write_file(path, "1\t2\n", false));
    ASSERT_TRUE(write_file(path, "3\r\n", true));
    EXPECT_EQ(read(path), "1\t2\n3\r\n");
    EXPECT_FALSE(write_file(utf8(folder.path("no folder/result.txt")), "x", false));
    EXPECT_FALSE(write_file(utf8(folder.root()), "x", true));
}

// The whole-file write renames over an existing file (which a plain rename
// refuses on Windows) and leaves no temporary file, whether it succeeds or not.
TEST(PlatformFiles, WholeFileReplacesAnExistingOneAndLeavesNoTemporaryFile) {
    const working_folder folder;
    folder.write("part.txt", "old content, longer than the new\n");
    ASSERT_TRUE(write_file_whole(utf8(folder.path("part.txt")), "new\n"));
    EXPECT_EQ(folder.read("part.txt"), "new\n");
    fs::create_directory(folder.path("taken"));
    EXPECT_FALSE(write_file_whole(utf8(folder.path("taken")), "x"));
    EXPECT_FALSE(write_file_whole(utf8(folder.path("no folder/part.txt")), "x"));
    EXPECT_EQ(folder.list(""), std::vector<std::string>{"part.txt"});
}

// A working folder named with Czech letters, given as UTF-8 (as the tools get
// it from their command line), is made, entered, written to and removed under
// its own name.
TEST(PlatformFolders, CzechNamesAsUtf8) {
    const working_folder folder;
    const std::string name = "pracovn\xC3\xAD slo\xC5\xBEka \xC4\x8D. 1";  // pracovní složka č. 1
    const std::string working = utf8(folder.root()) + "/" + name;
    ASSERT_TRUE(make_folders(working + "/output_data/output_data_1"));
    EXPECT_TRUE(is_folder(working));
    EXPECT_FALSE(is_folder(working + "/nic"));
    ASSERT_TRUE(write_file(working + "/output_data/output_data_1/\xC5\x99" "ada.txt", "1\n", false));

    const fs::path listed = fs::directory_iterator(folder.root())->path();
    EXPECT_EQ(utf8(listed.filename()), name);
    EXPECT_TRUE(fs::exists(listed / u8"output_data/output_data_1/řada.txt"));

    const fs::path before = fs::current_path();
    ASSERT_TRUE(enter_folder(working));
    EXPECT_EQ(read("output_data/output_data_1/\xC5\x99" "ada.txt"), "1\n");
    fs::current_path(before);
    EXPECT_FALSE(enter_folder(working + "/nic"));

    EXPECT_TRUE(remove_folder_tree(working));
    EXPECT_FALSE(fs::exists(listed));
    EXPECT_TRUE(remove_folder_tree(working));
}

TEST(PlatformProcessors, AtLeastOneAndNoMoreThanTheMachineHas) {
    const int usable = usable_processors();
    EXPECT_GE(usable, 1);
    if (std::thread::hardware_concurrency() > 0) {
        EXPECT_LE(usable, static_cast<int>(std::thread::hardware_concurrency()));
    }
}

}  // namespace
