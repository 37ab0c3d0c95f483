#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace {

struct PipeClose {
    void operator()(std::FILE* pipe) const { pclose(pipe); }
};

std::string quoted(const std::filesystem::path& path) {
    return '"' + path.string() + '"';
}

// Everything the command writes to standard output.
std::string outputOf(const std::string& command) {
    const std::unique_ptr<std::FILE, PipeClose> pipe(popen(command.c_str(), "r"));
    std::string output;
    if (!pipe) {
        return output;
    }
    std::array<char, 4096> buffer{};
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) {
        output.append(buffer.data(), read);
    }
    return output;
}

std::size_t occurrences(std::string_view text, std::string_view part) {
    std::size_t found = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
        ++found;
    }
    return found;
}

// Compiles assets/blipfront.rc as a Windows build would and reads the compiled resources back
// as text, so the test sees what ends up in the executable rather than what the script says.
class ResourceScript : public testing::Test {
protected:
    void SetUp() override {
        if (std::string_view(WINDRES).empty()) {
            GTEST_SKIP() << "x86_64-w64-mingw32-windres is not installed";
        }
        const std::filesystem::path script = std::filesystem::path(ASSETS_DIR) / "blipfront.rc";
        // One file a test, since CTest may run them side by side.
        const std::string testName = testing::UnitTest::GetInstance()->current_test_info()->name();
        const std::filesystem::path compiled =
            std::filesystem::path(SCRATCH_DIR) / ("blipfront-" + testName + ".res");
        std::filesystem::remove(compiled);
        const std::string windres = quoted(WINDRES);
        ASSERT_EQ(
            std::system(
                (windres + " -i " + quoted(script) + " -O res -o " + quoted(compiled)).c_str()),
            0);
        resources = outputOf(windres + " -i " + quoted(compiled) + " -O rc");
        ASSERT_FALSE(resources.empty());
    }

    std::string resources;
};

TEST_F(ResourceScript, CarriesTheVersionInformation) {
    for (const std::string_view expected : {
             "FILEVERSION 1, 0, 0, 0",
             "PRODUCTVERSION 1, 0, 0, 0",
             "FILEOS 0x4",   // VOS__WINDOWS32
             "FILETYPE 0x1", // VFT_APP
             "BLOCK \"041104B0\"",
             "VALUE \"ProductName\", \"Blipfront\"",
             "VALUE \"FileVersion\", \"1.00\"",
             "VALUE \"ProductVersion\", \"1.00\"",
             "VALUE \"InternalName\", \"Blipfront\"",
             "VALUE \"OriginalFilename\", \"Blipfront.exe\"",
             "VALUE \"Translation\", 0x411, 1200",
         }) {
        EXPECT_EQ(occurrences(resources, expected), 1u) << expected << "\nin:\n" << resources;
    }
    // The compiler leaves FILEFLAGS out when they are zero.
    EXPECT_EQ(occurrences(resources, " FILEFLAGS "), 0u) << resources;
}

TEST_F(ResourceScript, PutsEveryResourceInJapanese) {
    // The language is printed once, before the first resource, and holds for all that follow.
    EXPECT_EQ(occurrences(resources, "LANGUAGE"), 1u) << resources;
    EXPECT_LT(resources.find("LANGUAGE 17, 1"), resources.find("RT_ICON")) << resources;
}

TEST_F(ResourceScript, CarriesTheIconAsAGroup) {
    EXPECT_EQ(occurrences(resources, "RT_ICON"), 1u) << resources;
    EXPECT_EQ(occurrences(resources, "RT_GROUP_ICON"), 1u) << resources;
    // One element: 32 x 32, 16 colours, 1 plane, 4 bits a pixel.
    EXPECT_EQ(occurrences(resources, "\"\\040\\040\\020\\000\", 1, 4,"), 1u) << resources;
}

} // namespace
