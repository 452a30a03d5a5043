/*
 * Writes small files into a temporary folder and reads them back through ReadJsonFile, which
 * returns the parsed value or throws a DataError. The fixture creates the folder before each test
 * and deletes it afterwards.
 */
#include "platform/data/Json.h"

#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace platform {
namespace {

class ReadJsonFileTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(dir_); }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path Write(const char* name, const std::string& text) {
        const std::filesystem::path file = dir_ / name;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned. Binary mode keeps line ends as written, which the line and column
        // check relies on.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    // Error text for the file, or "" when it parsed.
    static std::string ErrorOf(const std::filesystem::path& file) {
        // Only DataError is turned into text. An exception of another type escapes and fails the
        // test.
        try {
            ReadJsonFile(file);
        } catch (const DataError& e) {
            return e.what();
        }
        return "";
    }

    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() / ("json_test_" + std::to_string(getpid()));
};

TEST_F(ReadJsonFileTest, ParsesAWellFormedFile) {
    const auto value = ReadJsonFile(Write("ok.json", R"({"level": 3, "name": "spa"})"));
    EXPECT_EQ(value.at("level"), 3);
    EXPECT_EQ(value.at("name"), "spa");
}

TEST_F(ReadJsonFileTest, ErrorsNameTheFileAndTheReason) {
    const struct {
        std::filesystem::path file;
        const char* reason;
    } cases[] = {
        {dir_ / "missing.json", "No such file or directory"},
        {dir_, "Is a directory"},
        {Write("bad.json", "{\n  \"a\": tru, \"b\": 1\n}"), "line 2, column 11"},
        {Write("cut.json", "[1, 2"), "unexpected end of input"},
        {Write("empty.json", ""), "unexpected end of input"},
    };
    for (const auto& c : cases) {
        const std::string error = ErrorOf(c.file);
        EXPECT_NE(error.find("cannot read JSON file " + c.file.string() + ": "), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

} // namespace
} // namespace platform
