/*
 * Checks the embedded icon's bytes against the layout of a one-image icon file: a 40-byte bitmap
 * header, a 16-entry palette, 4-bit colour bits and a 1-bit mask. The IconFile fixture holds a
 * span over the embedded bytes and reads little-endian fields of 1, 2 or 4 bytes from it.
 */
#include "LittleEndian.h"

#include "assets/EmbeddedAssets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace assets::test {
namespace {

// The layout of a one-image icon file: directory, one entry, then the image itself.
constexpr std::size_t entryOffset = 6;
// The directory is 6 bytes and its one entry 16, so the image starts at byte 22, the palette at 62
// and the colour bits at 126.
constexpr std::size_t imageOffset = entryOffset + 16;
constexpr std::size_t paletteOffset = imageOffset + 40;
constexpr std::size_t colourBitsOffset = paletteOffset + 16 * 4;
// 32 pixels of 4 bits make 16 bytes a row.
constexpr std::size_t colourBitsSize = 32 * 16; // 32 rows of 32 four-bit pixels
// 126 + 512 puts the mask at 638, and 128 more bytes give a 766-byte file.
constexpr std::size_t maskOffset = colourBitsOffset + colourBitsSize;
constexpr std::size_t maskSize = 32 * 4; // 32 rows of 32 one-bit pixels

class IconFile : public testing::Test {
protected:
    const std::span<const unsigned char> icon = embeddedFile("blipfront.ico");

    std::uint32_t field(std::size_t offset, std::size_t size) const {
        return readLittleEndian(icon, offset, size);
    }
};

TEST_F(IconFile, HoldsOne32By32ImageOf4BitsAPixel) {
    // A fatal size check stops the test before any field read could run past the end.
    ASSERT_EQ(icon.size(), maskOffset + maskSize);
    struct Field {
        const char* name;
        std::size_t offset;
        std::size_t size;
        std::uint32_t expected;
    };
    // The height field is 64, twice the 32 rows, because it counts the colour rows and the mask
    // rows together. The expected image size is 766 - 22 = 744 bytes.
    const std::array fields = {
        Field{"reserved", 0, 2, 0},
        Field{"type: icon", 2, 2, 1},
        Field{"image count", 4, 2, 1},
        Field{"entry width", entryOffset, 1, 32},
        Field{"entry height", entryOffset + 1, 1, 32},
        Field{"entry colour count", entryOffset + 2, 1, 16},
        Field{"entry planes", entryOffset + 4, 2, 1},
        Field{"entry bits per pixel", entryOffset + 6, 2, 4},
        Field{"entry image size", entryOffset + 8, 4, maskOffset + maskSize - imageOffset},
        Field{"entry image offset", entryOffset + 12, 4, imageOffset},
        Field{"header size", imageOffset, 4, 40},
        Field{"bitmap width", imageOffset + 4, 4, 32},
        Field{"bitmap height, colours and mask", imageOffset + 8, 4, 64},
        Field{"bitmap bits per pixel", imageOffset + 14, 2, 4},
        Field{"bitmap compression", imageOffset + 16, 4, 0},
    };
    for (const Field& expected : fields) {
        // Each differing field is reported with its name, and the check goes on to the remaining
        // fields.
        EXPECT_EQ(field(expected.offset, expected.size), expected.expected) << expected.name;
    }
}

TEST_F(IconFile, UsesTheStandard16ColourPalette) {
    // Only the palette needs to be present, so a lower bound is enough here.
    ASSERT_GE(icon.size(), colourBitsOffset);
    constexpr std::array<std::uint32_t, 16> standard = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    for (std::size_t index = 0; index < standard.size(); ++index) {
        // Stored blue, green, red, zero.
        EXPECT_EQ(field(paletteOffset + index * 4, 4), standard[index]) << "entry " << index;
    }
}

TEST_F(IconFile, MaskLeavesEveryPixelOpaque) {
    ASSERT_EQ(icon.size(), maskOffset + maskSize);
    // Each mask byte holds eight one-bit pixels of a row; any set bit would fail the test.
    const auto mask = icon.subspan(maskOffset, maskSize);
    EXPECT_TRUE(std::ranges::all_of(mask, [](unsigned char bits) { return bits == 0; }));
}

} // namespace
} // namespace assets::test
