// Captions, button edges and the focus rectangle, drawn onto an offscreen surface.
#include "DrawingTest.h"
#include "platform/Geometry.h"

#include <string>
#include <vector>

namespace front::test {
namespace {

using platform::Colour;
namespace colour = platform::systemColour;

// Screen rectangles of the test form's controls.
constexpr SDL_Rect titleRect{368, 16, 68, 25}; // cut off at the window's right edge
// Screen pixels on the canvas, as boundsWhere and pixel take them.
constexpr SDL_Rect readOutRect{368, 64, 57, 25};
constexpr SDL_Rect startRect{376, 408, 49, 33};
constexpr SDL_Rect endRect{376, 448, 49, 33};

SDL_Rect insideEdge(const SDL_Rect& rect) {
    // The area inside the button's two-pixel edge.
    return {rect.x + 2, rect.y + 2, rect.w - 4, rect.h - 4};
}
// Where the caption lies, inside the focus rectangle.
SDL_Rect insideFocus(const SDL_Rect& rect) {
    return {rect.x + 5, rect.y + 5, rect.w - 10, rect.h - 10};
}

// Shared edges count as contained, so an ink box exactly filling the area passes.
bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect widened(const SDL_Rect& rect, int margin) {
    // Grows the rectangle by margin on every side: {10,10,4,4} widened by 6 gives {4,4,16,16}.
    return {rect.x - margin, rect.y - margin, rect.w + 2 * margin, rect.h + 2 * margin};
}

class ControlsDrawingTest : public DrawingTest {
protected:
    // The bounds of the caption's ink within an area of the given back colour.
    std::optional<SDL_Rect> inkIn(const SDL_Rect& area, Colour background) const {
        // Widened areas and titleRect run past the window, so the search is clipped to the canvas.
        // If nothing overlaps, `visible` stays empty and boundsWhere returns nothing.
        const SDL_Rect whole = canvas.area();
        SDL_Rect visible{};
        SDL_IntersectRect(&area, &whole, &visible);
        return canvas.boundsWhere(visible,
                                  [background](Colour pixel) { return isInk(pixel, background); });
    }
    void pressKey(platform::Key key) { form.pressKey(key); }
    void holdMouseOn(const SDL_Rect& rect) {
        // Presses the mouse at the rectangle's centre, converted to twips as the form expects.
        form.pressMouse(platform::twipOfPixel(rect.x + rect.w / 2),
                        platform::twipOfPixel(rect.y + rect.h / 2));
    }
};

TEST_F(ControlsDrawingTest, CaptionsFollowTheirAlignmentAndStayInsideTheirControl) {
    enum class Expect { atLeft, atRight, centred };
    struct Case {
        const char* what;
        SDL_Rect area;
        int margin; // searched beyond the area: nothing of the caption may be drawn there
        Expect placement;
    };
    // The button is searched only inside its edge and with no margin, so the edge pixels never
    // enter the ink search.
    const std::vector<Case> cases{
        {"left-aligned label", titleRect, 6, Expect::atLeft},
        {"right-aligned label", readOutRect, 6, Expect::atRight},
        {"button", insideEdge(startRect), 0, Expect::centred},
    };
    draw();
    for (const Case& control : cases) {
        const std::optional<SDL_Rect> ink = inkIn(widened(control.area, control.margin), formGrey);
        ASSERT_TRUE(ink) << control.what << " shows no caption";
        SCOPED_TRACE(std::string(control.what) + ": ink at " + describe(*ink));
        EXPECT_TRUE(contains(control.area, *ink));
        switch (control.placement) {
        case Expect::atLeft:
            // The ink starts within 3 pixels of the label's left edge.
            EXPECT_LE(ink->x - control.area.x, 3);
            break;
        case Expect::atRight:
            EXPECT_LE(control.area.x + control.area.w - (ink->x + ink->w), 3);
            break;
        case Expect::centred:
            // Doubled centres avoid halving odd widths; a tolerance of 3 in doubled units allows
            // 1.5 pixels of offset.
            EXPECT_NEAR(2 * ink->x + ink->w, 2 * control.area.x + control.area.w, 3);
            EXPECT_NEAR(2 * ink->y + ink->h, 2 * control.area.y + control.area.h, 5);
            break;
        }
    }
}

TEST_F(ControlsDrawingTest, CaptionLongerThanItsLabelIsCutOffAtTheLabelsEdge) {
    form.readOut.setCaption("1234567890");
    draw();
    // Up to the field's frame, 7 pixels to the left.
    const SDL_Rect around{readOutRect.x - 7, readOutRect.y, readOutRect.w + 7, readOutRect.h};
    const std::optional<SDL_Rect> ink = inkIn(around, formGrey);
    ASSERT_TRUE(ink);
    EXPECT_EQ(ink->x, readOutRect.x) << describe(*ink);
}

TEST_F(ControlsDrawingTest, ButtonStandsOutAtRestAndIsPushedInWhileHeld) {
    struct Corner {
        int x;
        int y;
        Colour atRest;
        Colour held;
    };
    // The last pixel column and row inside the button, inclusive.
    const int right = startRect.x + startRect.w - 1;
    const int bottom = startRect.y + startRect.h - 1;
    // Each bevel corner swaps colours when the button is held, while the pixel 3 inside the
    // top-left corner stays form grey both times.
    const std::vector<Corner> corners{
        {startRect.x, startRect.y, colour::buttonHighlight, colour::buttonShadow},
        {startRect.x + 1, startRect.y + 1, colour::buttonFace, colour::buttonDarkShadow},
        {right, bottom, colour::buttonDarkShadow, colour::buttonHighlight},
        {right - 1, bottom - 1, colour::buttonShadow, colour::buttonFace},
        {right, startRect.y, colour::buttonDarkShadow, colour::buttonHighlight},
        {startRect.x + 3, startRect.y + 3, formGrey, formGrey},
    };
    draw();
    const std::optional<SDL_Rect> captionAtRest = inkIn(insideFocus(startRect), formGrey);
    for (const Corner& corner : corners) {
        EXPECT_EQ(canvas.pixel(corner.x, corner.y), corner.atRest)
            << "at rest, " << corner.x << "," << corner.y;
    }

    holdMouseOn(startRect);
    draw();
    const std::optional<SDL_Rect> captionHeld = inkIn(insideFocus(startRect), formGrey);
    for (const Corner& corner : corners) {
        EXPECT_EQ(canvas.pixel(corner.x, corner.y), corner.held)
            << "held, " << corner.x << "," << corner.y;
    }
    ASSERT_TRUE(captionAtRest && captionHeld);
    // While held, the caption moves one pixel right and one pixel down.
    EXPECT_EQ(captionHeld->x, captionAtRest->x + 1);
    EXPECT_EQ(captionHeld->y, captionAtRest->y + 1);
}

TEST_F(ControlsDrawingTest, OnlyTheFocusedButtonShowsADottedFocusRectangle) {
    // The dots start at the focus rectangle's corner, 4 pixels inside the button.
    const auto dotsOn = [this](const SDL_Rect& button) {
        // The dotted line alternates: ink at x, grey at x+1, ink at x+2, and ink again two pixels
        // down the side at (x, y+2).
        const int x = button.x + 4;
        const int y = button.y + 4;
        return canvas.pixel(x, y) == colour::buttonText && canvas.pixel(x + 1, y) == formGrey &&
               canvas.pixel(x + 2, y) == colour::buttonText &&
               canvas.pixel(x, y + 2) == colour::buttonText;
    };
    struct Case {
        int tabs; // pressed before this look; the field holds the focus first
        bool onStart;
        bool onEnd;
    };
    // The cases run in turn on the same form, so the presses add up: no press leaves focus on the
    // field, one press moves it to start, and one more moves it to end.
    const std::vector<Case> cases{{0, false, false}, {1, true, false}, {1, false, true}};
    for (const Case& focus : cases) {
        for (int tab = 0; tab < focus.tabs; ++tab) {
            pressKey(platform::Key::tab);
        }
        draw();
        EXPECT_EQ(dotsOn(startRect), focus.onStart) << "focus on " << form.focusName();
        EXPECT_EQ(dotsOn(endRect), focus.onEnd) << "focus on " << form.focusName();
    }
}

} // namespace
} // namespace front::test
