/*
 * Checks each embedded picture against the committed file of the same name and against facts known
 * about it: its size, no transparent pixel, and colours that must each cover a few pixels. The
 * case table drives one parameterised suite, whose tests either compare the embedded bytes or
 * decode them through decodeEmbedded. A second suite reads the BMP headers directly with
 * readLittleEndian. Committed files are read from ASSETS_DIR when the test runs, so the
 * byte-for-byte test ties the embedded copy to the file on disk.
 */
#include "DecodedPicture.h"
#include "LittleEndian.h"

#include "assets/EmbeddedAssets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace assets::test {
namespace {

// One embedded picture and what its decoded form must show: its size in pixels, and colours that
// each cover at least three pixels somewhere in it.
struct PictureCase {
    std::string_view fileName;
    int width;
    int height;
    std::vector<Argb> mainColours;
};

// Colours that recur across cases get names, so the table reads by colour.
constexpr Argb white = opaque(0xFFFFFF);
constexpr Argb black = opaque(0x000000);
constexpr Argb red = opaque(0xFF0000);
constexpr Argb yellow = opaque(0xFFFF00);
constexpr Argb magenta = opaque(0xFF00FF);
constexpr Argb teal = opaque(0x008080);
constexpr Argb deepBlue = opaque(0x1F0060);
constexpr Argb bannerEdge = opaque(0xB0B0B0);
constexpr Argb bannerShadow = opaque(0x80580F);

// Each entry runs through all four EmbeddedPicture tests.
const std::vector<PictureCase> pictures = {
    {"blipfront.ico",
     32,
     32,
     {black, opaque(0x808080), opaque(0x00FFFF), teal, opaque(0x808000), red, opaque(0x000080),
      white}},
    {"starfield.bmp", 1024, 768, {opaque(0x180060), white, opaque(0x220B66)}},
    {"spark.bmp", 28, 27, {yellow, red, deepBlue, white}},
    {"gameover.bmp", 245, 135, {red, bannerEdge, bannerShadow, deepBlue, white}},
    {"clear.bmp", 235, 132, {yellow, bannerEdge, bannerShadow, deepBlue, white}},
    {"bullet.bmp", 20, 20, {yellow, magenta, teal, opaque(0x400080)}},
    {"fighter.bmp",
     60,
     62,
     {opaque(0x0F9CF0), opaque(0x8080C0), black, white, opaque(0xB75B09), opaque(0x004080), red,
      opaque(0x220B66)}},
    {"boss.bmp",
     234,
     124,
     {opaque(0xFF0080), black, yellow, magenta, red, opaque(0xC0C0C0), deepBlue, white}},
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const PictureCase& picture, std::ostream* out) {
    *out << picture.fileName;
}

// Test names may not contain dots, so "spark.bmp" becomes "spark_bmp".
std::string caseName(const testing::TestParamInfo<PictureCase>& info) {
    std::string name(info.param.fileName);
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}

// Reads the file as raw bytes. A file that cannot be opened gives an empty vector, which
// HoldsExactlyTheCommittedFile stops at before comparing.
std::vector<unsigned char> committedFile(std::string_view fileName) {
    std::ifstream file(std::filesystem::path(ASSETS_DIR) / fileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class EmbeddedPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(EmbeddedPicture, HoldsExactlyTheCommittedFile) {
    const std::span<const unsigned char> embedded = embeddedFile(GetParam().fileName);
    const std::vector<unsigned char> committed = committedFile(GetParam().fileName);
    // Without this check, a missing committed file and an empty embedded entry would compare equal
    // and pass.
    ASSERT_FALSE(committed.empty());
    EXPECT_TRUE(std::ranges::equal(embedded, committed));
}

TEST_P(EmbeddedPicture, DecodesAtItsExactSize) {
    const DecodedPicture picture = decodeEmbedded(GetParam().fileName);
    EXPECT_EQ(picture.width, GetParam().width);
    EXPECT_EQ(picture.height, GetParam().height);
}

TEST_P(EmbeddedPicture, HasNoTransparentPixel) {
    const DecodedPicture picture = decodeEmbedded(GetParam().fileName);
    EXPECT_FALSE(picture.hasColourKey);
    // Counts the pixels whose top byte, the alpha, is anything other than 0xFF.
    const auto seeThrough =
        std::ranges::count_if(picture.pixels, [](Argb pixel) { return (pixel >> 24) != 0xFF; });
    EXPECT_EQ(seeThrough, 0);
}

TEST_P(EmbeddedPicture, ShowsItsMainColours) {
    const DecodedPicture picture = decodeEmbedded(GetParam().fileName);
    for (const Argb colour : GetParam().mainColours) {
        // A few pixels at least: one stray pixel of a colour is not a main colour.
        EXPECT_GE(picture.count(colour, picture.whole()), 3u)
            << std::hex << "colour 0x" << (colour & 0xFFFFFF);
    }
}

INSTANTIATE_TEST_SUITE_P(Assets, EmbeddedPicture, testing::ValuesIn(pictures), caseName);

class BitmapFile : public testing::TestWithParam<std::string_view> {};

// Reads fixed header offsets: the info-header size at 14 (40 for BITMAPINFOHEADER), bits per pixel
// at 28 and compression at 30. The 54 bytes cover the 14-byte file header plus the 40-byte info
// header.
TEST_P(BitmapFile, IsUncompressed24Bit) {
    const std::span<const unsigned char> bytes = embeddedFile(GetParam());
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(readLittleEndian(bytes, 14, 4), 40u) << "BITMAPINFOHEADER";
    EXPECT_EQ(readLittleEndian(bytes, 28, 2), 24u) << "bits per pixel";
    EXPECT_EQ(readLittleEndian(bytes, 30, 4), 0u) << "BI_RGB, no compression";
}

INSTANTIATE_TEST_SUITE_P(Assets, BitmapFile,
                         testing::Values("starfield.bmp", "spark.bmp", "gameover.bmp", "clear.bmp",
                                         "bullet.bmp", "fighter.bmp", "boss.bmp"),
                         [](const testing::TestParamInfo<std::string_view>& info) {
                             // Keeps the part before the first dot, so "gameover.bmp" gives the
                             // case name "gameover".
                             return std::string(info.param.substr(0, info.param.find('.')));
                         });

// Lookup is by the exact name. A missing extension, a trailing space or a directory prefix each
// give an empty span.
TEST(EmbeddedFile, UnknownNamesGiveNoBytes) {
    for (const std::string_view name :
         {"", "spark", "spark.bmp ", "assets/spark.bmp", "ghost.bmp"}) {
        EXPECT_TRUE(embeddedFile(name).empty()) << '"' << name << '"';
    }
}

TEST(FighterPicture, BottomRowHoldsOnlySpaceAndStars) {
    // The game never draws the fighter's last row, so nothing of the jet may sit there.
    const DecodedPicture fighter = decodeEmbedded("fighter.bmp");
    // Left 0, top height - 1, full width, one row tall: the picture's last pixel row.
    const Area bottomRow{0, fighter.height - 1, fighter.width, 1};
    // The two counts add up to the width only if every pixel of the row is panel colour or white.
    EXPECT_EQ(fighter.count(opaque(0x220B66), bottomRow) + fighter.count(white, bottomRow),
              static_cast<std::size_t>(fighter.width));
}

} // namespace
} // namespace assets::test
