/*
 * Checks the decoded starfield picture region by region: a small shown area, a larger drawn area
 * holding the panels, and white everywhere beyond it. Each test gets its own decode through the
 * fixture's field. Each test compares colour counts over an Area with pixelsIn, the area's pixel
 * total.
 */
#include "DecodedPicture.h"

#include <gtest/gtest.h>

namespace assets::test {
namespace {

constexpr Argb space = opaque(0x180060);
constexpr Argb panel = opaque(0x220B66);
constexpr Argb white = opaque(0xFFFFFF);

constexpr Area shown{0, 0, 349, 469}; // the only part the game puts on screen
constexpr Area drawn{0, 0, 586, 706}; // stars and panels; white beyond
constexpr Area shownPanel{106, 324, 78, 30};

// Width times height; for shownPanel that is 78 × 30 = 2340.
std::size_t pixelsIn(Area area) {
    return static_cast<std::size_t>(area.width * area.height);
}

class Starfield : public testing::Test {
protected:
    const DecodedPicture field = decodeEmbedded("starfield.bmp");
};

// The shown area has 349 × 469 = 163,681 pixels, so the white count must lie between about 20,460
// and 27,280.
TEST_F(Starfield, ShownPartIsAboutOnePixelInSevenWhite) {
    const double whiteShare =
        static_cast<double>(field.count(white, shown)) / static_cast<double>(pixelsIn(shown));
    EXPECT_GT(whiteShare, 1.0 / 8.0);
    EXPECT_LT(whiteShare, 1.0 / 6.0);
}

TEST_F(Starfield, ShownPartHoldsExactlyOnePanel) {
    EXPECT_EQ(field.count(panel, shownPanel), pixelsIn(shownPanel));
    // Panel pixels in the shown area equal exactly those of shownPanel, so no other panel reaches
    // into it.
    EXPECT_EQ(field.count(panel, shown), pixelsIn(shownPanel));
}

TEST_F(Starfield, DrawnPartHoldsFourPanelsAmongSpaceAndStars) {
    const std::size_t panels = field.count(panel, drawn);
    EXPECT_EQ(panels, 4 * pixelsIn(shownPanel));
    // The three counts must add up to the whole drawn area, so no fourth colour appears there.
    EXPECT_EQ(panels + field.count(space, drawn) + field.count(white, drawn), pixelsIn(drawn));
}

TEST_F(Starfield, EverythingBeyondTheDrawnPartIsWhite) {
    const Area right{drawn.width, 0, field.width - drawn.width, field.height};
    const Area below{0, drawn.height, drawn.width, field.height - drawn.height};
    EXPECT_EQ(field.count(white, right), pixelsIn(right));
    EXPECT_EQ(field.count(white, below), pixelsIn(below));
}

} // namespace
} // namespace assets::test
