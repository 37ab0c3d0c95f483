/*
 * Checks which sprite of `TestForm` takes a click and which handlers run as a result. `spriteAt`
 * asks the play area directly. `clickPictureBox`, or a press and release in window coordinates,
 * then performs the click, and `ran` records the handlers. The cases pin down the rules: the
 * front-most visible sprite wins, a sprite without a handler still swallows the click, rectangles
 * include their left and top edges but not their right and bottom edges, and sprites are clipped
 * to the inner area.
 */
#include "tests/platform/TestForm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform_test::TestForm;
using platform_test::TestSystem;
using Ran = std::vector<std::string>;

class ClickRoutingTest : public testing::Test {
protected:
    std::string spriteAt(double x, double y) const {
        const platform::Image* sprite = form.playArea.spriteAt(x, y);
        // An empty name means no sprite took the point.
        return sprite == nullptr ? "" : sprite->name();
    }

    TestSystem services;
    TestForm form{services.system};
};

struct PlayAreaClick {
    const char* what;
    double x; // twips of the play area's inner area
    double y;
    std::string taker; // the sprite that takes the click, "" for none
    Ran ran;
};

TEST_F(ClickRoutingTest, ClickInThePlayAreaGoesToTheFrontMostVisibleSprite) {
    // Edges: the fighter spans 2200..3100, so 3099.99 is in and 3100 is out. Its bottom at 6120 +
    // 930 = 7050 is cut at the inner height 7035, which is 7095 minus the two 30-twip frames.
    // Likewise, the edge bullet's 5100..5400 is cut at the inner width 5235.
    const PlayAreaClick clicks[] = {
        {"a bullet in front of the boss", 2550, 990, "bullet", {"bullet"}},
        {"the boss where nothing lies in front", 3000, 500, "boss", {"boss"}},
        {"a banner without handler swallows it", 1000, 1700, "banner", {}},
        {"the boss beside the banner", 3000, 1700, "boss", {"boss"}},
        {"a hidden spark over a bullet", 2410, 850, "bullet", {"bullet"}},
        {"a hidden spark over the boss", 2310, 790, "boss", {"boss"}},
        {"the fighter without handler", 2500, 6500, "fighter", {}},
        {"the starfield", 4000, 5000, "", {}},
        {"just left of the fighter", 2199.99, 6500, "", {}},
        {"the fighter's left edge", 2200, 6500, "fighter", {}},
        {"the fighter's last twip right", 3099.99, 6500, "fighter", {}},
        {"just right of the fighter", 3100, 6500, "", {}},
        {"just above the fighter", 2500, 6119.99, "", {}},
        {"the fighter's top edge", 2500, 6120, "fighter", {}},
        {"the fighter's last drawn twip", 2500, 7034.99, "fighter", {}},
        {"the fighter below the inner area", 2500, 7035, "", {}},
        {"a bullet at the right inner edge", 5234.99, 3100, "edgeBullet", {"edgeBullet"}},
        {"a bullet past the right inner edge", 5235, 3100, "", {}},
        {"a bullet at the left inner edge", 0, 4100, "leftBullet", {"leftBullet"}},
        {"a bullet past the left inner edge", -0.01, 4100, "", {}},
    };
    for (const PlayAreaClick& click : clicks) {
        SCOPED_TRACE(click.what);
        // Reset each round, so every case sees only the handlers its own click ran.
        form.ran.clear();
        EXPECT_EQ(spriteAt(click.x, click.y), click.taker);
        // Runs the click after the lookup, which shows that routing agrees with `spriteAt`.
        form.clickPictureBox(form.playArea, click.x, click.y);
        EXPECT_EQ(form.ran, click.ran);
    }
}

TEST_F(ClickRoutingTest, VisibleDecidesAtOnceWhichSpriteTakesTheClick) {
    // The same point as the "hidden spark over a bullet" case, now with the spark shown.
    form.spark.setVisible(true);
    form.clickPictureBox(form.playArea, 2410, 850);
    EXPECT_EQ(form.ran, Ran{}) << "the shown spark swallows the click on the bullet";

    form.spark.setVisible(false);
    // With both hidden, the click falls through to the boss.
    form.bullet.setVisible(false);
    form.clickPictureBox(form.playArea, 2410, 850);
    EXPECT_EQ(form.ran, Ran{"boss"});
}

struct WindowPress {
    const char* what;
    double x; // twips of the window's inner area
    double y;
    Ran ran;
};

TEST_F(ClickRoutingTest, PressInTheWindowIsMeasuredFromThePlayAreasInnerCorner) {
    // Window points are inner coordinates plus 150. The bullet spans 2400..2700 and 840..1140, so
    // its last twip is 2699.99, 1139.99. Inner x 5240 is beyond 5235 and lands on the frame, even
    // though the edge bullet would reach there.
    const WindowPress presses[] = {
        {"the bullet's last twip", 150 + 2699.99, 150 + 1139.99, {"bullet"}},
        {"the frame over a bullet's clipped part", 150 + 5240, 150 + 3100, {}},
        {"outside the play area", 100, 100, {}},
    };
    for (const WindowPress& press : presses) {
        SCOPED_TRACE(press.what);
        form.ran.clear();
        form.pressMouse(press.x, press.y);
        // A click needs both the press and the release at the point.
        form.releaseMouse(press.x, press.y);
        EXPECT_EQ(form.ran, press.ran);
    }
}

} // namespace
