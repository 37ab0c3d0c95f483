// The window's pixels, drawn by SDL's software renderer onto an offscreen surface.
#include "DrawingTest.h"
#include "front/EventForwarding.h"

#include <string>
#include <vector>

namespace front::test {
namespace {

using platform::Colour;
namespace colour = platform::systemColour;

// The field's inner area on the screen: inside a 2-pixel frame around (8, 8).
constexpr SDL_Rect innerArea{10, 10, 349, 469};

// Returns an all-zero rect when the two do not overlap, so callers test w == 0 for "nothing".
SDL_Rect intersection(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect result{};
    return SDL_IntersectRect(&a, &b, &result) == SDL_TRUE ? result : SDL_Rect{};
}

// SDL_Rect has no equality operator.
bool sameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

class FormDrawingTest : public DrawingTest {
protected:
    // Searches the whole canvas for pixels equal to the colour. An empty result means that colour
    // appears nowhere.
    std::optional<SDL_Rect> boundsOf(Colour colour) const {
        return canvas.boundsWhere(canvas.area(),
                                  [colour](Colour pixel) { return pixel == colour; });
    }
    // The position is in twips, the form's unit, at 15 per pixel.
    void showFrontSprite(double left, double top) {
        form.front.setLeft(left);
        form.front.setTop(top);
        form.front.setVisible(true);
    }
};

TEST_F(FormDrawingTest, FieldHasASunkenFrameTwoPixelsWide) {
    struct Case {
        int x;
        int y;
        Colour colour;
    };
    // The field's 353 x 473-pixel rectangle at (8, 8) is 5295 x 7095 twips at 15 per pixel. The
    // frame's outer ring runs at 8 and 360 / 480, and its inner ring at 9 and 359 / 479. Top and
    // left take the shadows, right and bottom the highlight and face.
    const std::vector<Case> cases{
        {8, 8, colour::buttonShadow},
        {200, 8, colour::buttonShadow},
        {8, 300, colour::buttonShadow},
        {9, 9, colour::buttonDarkShadow},
        {200, 9, colour::buttonDarkShadow},
        {9, 300, colour::buttonDarkShadow},
        {360, 480, colour::buttonHighlight},
        {360, 8, colour::buttonHighlight},
        {8, 480, colour::buttonHighlight},
        {200, 480, colour::buttonHighlight},
        {359, 479, colour::buttonFace},
        {359, 9, colour::buttonFace},
        {9, 479, colour::buttonFace},
        {359, 300, colour::buttonFace},
        {7, 7, formGrey},
        {361, 481, formGrey},
    };
    draw();
    for (const Case& expected : cases) {
        EXPECT_EQ(canvas.pixel(expected.x, expected.y), expected.colour)
            << "at " << expected.x << "," << expected.y;
    }
}

// The 400 x 500 picture is larger than the 349 x 469 inner area. Since fieldColourAt encodes each
// pixel's source position, matching colours prove it is unscaled and unshifted.
TEST_F(FormDrawingTest, FieldPictureStartsAtTheInnerCornerAtNaturalSize) {
    draw();
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {190, 290}, {348, 468}}) {
        EXPECT_EQ(canvas.pixel(innerArea.x + x, innerArea.y + y), fieldColourAt(x, y))
            << "picture pixel " << x << "," << y;
    }
    // The picture is larger than the inner area and stops at its edge.
    EXPECT_EQ(canvas.pixel(359, 200), colour::buttonFace);
    EXPECT_EQ(canvas.pixel(200, 479), colour::buttonFace);
}

// A sprite's top-left pixel is the one nearest its twip position, and it shows as a whole
// opaque rectangle cut off at the inner edge and nowhere outside it.
TEST_F(FormDrawingTest, SpriteIsPlacedAtItsNearestPixelAndClippedToTheInnerArea) {
    struct Case {
        const char* what;
        double left;
        double top;
        int pixelLeft; // of the inner area, before clipping
        int pixelTop;
    };
    // Pixel = twips / 15 rounded to nearest: 7 gives 0.47 so 0, 8 gives 0.53 so 1, 22.5 gives 1.5
    // so 2, -8 gives -0.53 so -1, and 2200 gives 146.67 so 147. At 5175 twips the sprite starts at
    // pixel 345, so only 4 of its 10 columns fit the 349-wide area. At 6000 twips it starts at
    // 400, entirely outside.
    const std::vector<Case> cases{
        {"just below half a pixel", 7, 7, 0, 0},
        {"just past half a pixel", 8, 8, 1, 1},
        {"the fighter's start place", 2200, 6120, 147, 408},
        {"exactly half a pixel", 22.5, 37.5, 2, 3},
        {"a fraction left of the edge", -7, 0, 0, 0},
        {"half a pixel left of the edge", -8, -8, -1, -1},
        {"over the left and top edges", -75, -75, -5, -5},
        {"over the right edge", 5175, 100, 345, 7},
        {"over the bottom edge", 100, 6990, 7, 466},
        {"wholly outside", 6000, 100, 400, 7},
    };
    for (const Case& placement : cases) {
        showFrontSprite(placement.left, placement.top);
        draw();
        // The 10 x 10 front sprite in window pixels.
        const SDL_Rect unclipped{innerArea.x + placement.pixelLeft,
                                 innerArea.y + placement.pixelTop, 10, 10};
        const SDL_Rect expected = intersection(unclipped, innerArea);
        const std::optional<SDL_Rect> drawn = boundsOf(frontRed);
        if (expected.w == 0) {
            EXPECT_FALSE(drawn) << placement.what << ": drawn at " << describe(drawn);
            continue;
        }
        // Assert, so that an empty result is never dereferenced below.
        ASSERT_TRUE(drawn) << placement.what;
        EXPECT_TRUE(sameRect(*drawn, expected))
            << placement.what << ": drawn at " << describe(drawn) << ", expected "
            << describe(expected);
    }
}

TEST_F(FormDrawingTest, HiddenSpriteIsNotDrawn) {
    showFrontSprite(1500, 1500);
    form.front.setVisible(false);
    draw();
    EXPECT_FALSE(boundsOf(frontRed));

    form.front.setVisible(true);
    draw();
    EXPECT_TRUE(boundsOf(frontRed));
}

// 1500 twips is 100 pixels. The front sprite covers window pixels 110..119 and the back one
// 110..129. So (112, 112) lies under both and (125, 125) only under the back one.
TEST_F(FormDrawingTest, FrontSpriteCoversTheOneBehindIt) {
    form.back.setLeft(1500);
    form.back.setTop(1500);
    form.back.setVisible(true);
    showFrontSprite(1500, 1500);
    draw();
    EXPECT_EQ(canvas.pixel(112, 112), frontRed);
    EXPECT_EQ(canvas.pixel(125, 125), backGreen);
}

// What the pointer hits is exactly what was drawn there.
TEST_F(FormDrawingTest, ClickHitsExactlyTheDrawnPixels) {
    struct Case {
        double left;
        int pixel; // of the inner area, both ways
    };
    // At 2200 twips the sprite covers pixels 147..156, so 146 and 157 are just outside. At -8
    // twips it covers -1..8, so 8 is inside and 9 is not.
    const std::vector<Case> cases{{7, 0},      {8, 0},      {8, 1},  {2200, 146}, {2200, 147},
                                  {2200, 156}, {2200, 157}, {-8, 8}, {-8, 9}};
    for (const Case& click : cases) {
        showFrontSprite(click.left, click.left);
        draw();
        const int x = innerArea.x + click.pixel;
        // The sprite is placed at the same twips on both axes, so the tested pixel lies on the
        // diagonal.
        const bool drawn = canvas.pixel(x, x) == frontRed;

        const int clicksBefore = form.frontClicks;
        SDL_Event press{};
        press.type = SDL_MOUSEBUTTONDOWN;
        press.button.button = SDL_BUTTON_LEFT;
        press.button.x = x;
        press.button.y = x;
        // Only a press is sent. A hit is counted when the front sprite's click handler has run by
        // then.
        forwardEvent(press, form);
        const bool hit = form.frontClicks > clicksBefore;

        EXPECT_EQ(hit, drawn) << "sprite at " << click.left << ", pixel " << click.pixel;
    }
}

TEST_F(FormDrawingTest, LabelFillsItsWholeRectangleWithItsBackColour) {
    draw();
    const std::optional<SDL_Rect> filled = boundsOf(labelYellow);
    ASSERT_TRUE(filled);
    // The label's {5640, 3000, 735, 375} twips give {376, 200, 49, 25} pixels. Its empty caption
    // leaves the whole rectangle yellow.
    EXPECT_TRUE(sameRect(*filled, {376, 200, 49, 25})) << describe(filled);
}

// A larger window shows the form's back colour around the controls; a smaller one cuts
// them off. Either way every control stays where it is.
TEST_F(FormDrawingTest, ControlsKeepTheirPlacesWhateverTheWindowSize) {
    // The form is 436 x 485 pixels (6540 x 7275 twips), so one size is larger and one is smaller.
    for (const auto& [width, height] : std::vector<std::pair<int, int>>{{700, 650}, {200, 150}}) {
        Canvas resized(form, pictures, fonts, width, height);
        resized.draw(form);
        EXPECT_EQ(resized.pixel(8, 8), colour::buttonShadow) << width << "x" << height;
        EXPECT_EQ(resized.pixel(100, 100), fieldColourAt(90, 90)) << width << "x" << height;
        // In the larger window the corner lies beyond the form and shows its grey. In 200 x 150 it
        // falls inside the field's picture at window pixel minus the 10-pixel offset, e.g. (189,
        // 139).
        EXPECT_EQ(resized.pixel(width - 1, height - 1),
                  width > 436 ? formGrey : fieldColourAt(width - 11, height - 11))
            << width << "x" << height;
    }
}

} // namespace
} // namespace front::test
