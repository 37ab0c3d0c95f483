/*
 * Checks the form's input rules on `TestForm`: tab order and focus, Space and Enter on buttons,
 * focus given on mouse press, button clicks needing a press and release over the same button, and
 * that nothing runs once the form is closed or the program ends from a handler. Each test drives
 * the form through `pressMouse`, `releaseMouse` and `pressKey`, then compares `ran` or the focus.
 */
#include "tests/platform/TestForm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Key;
using platform_test::TestForm;
using platform_test::TestSystem;
using Ran = std::vector<std::string>;

struct Point {
    double x = 0; // twips of the window's inner area
    double y = 0;
};

// Inside the start button, whose area is 5640..6375 by 6120..6615.
constexpr Point onStart{5700, 6300};
constexpr Point onEnd{5700, 6900};
constexpr Point onStarfield{150 + 4000, 150 + 5000};
// The play area begins at 120 and its frame is 30 wide, so x 130 is on the frame, not in the inner
// area.
constexpr Point onPlayAreaFrame{130, 500};
constexpr Point onLabel{5600, 300};
// Above the title, which starts at y 240, and right of both buttons.
constexpr Point onNothing{6450, 100};

class FormInputTest : public testing::Test {
protected:
    void tab(int times) {
        for (int i = 0; i < times; ++i) {
            form.pressKey(Key::tab);
        }
    }

    TestSystem services;
    TestForm form{services.system};
};

TEST_F(FormInputTest, TabCyclesPlayAreaAndButtonsButNeverLabels) {
    // The play area has tab index 0, so it holds the focus first.
    EXPECT_EQ(form.focusName(), "playArea");
    const std::string cycle[] = {"startButton", "endButton", "playArea", "startButton"};
    for (const std::string& next : cycle) {
        form.pressKey(Key::tab);
        EXPECT_EQ(form.focusName(), next);
    }
    EXPECT_EQ(form.ran, Ran{}) << "Tab clicks nothing";
}

struct KeyPress {
    const char* what;
    int tabs; // from the first focus, the play area
    Key key;
    Ran ran;
};

TEST_F(FormInputTest, SpaceOrEnterPressesTheFocusedButtonOnly) {
    const KeyPress presses[] = {
        {"Space on the play area", 0, Key::space, {}},
        {"Enter on the play area", 0, Key::enter, {}},
        {"Space on start", 1, Key::space, {"start"}},
        {"Enter on start", 1, Key::enter, {"start"}},
        {"Space on End", 2, Key::space, {"End"}},
        {"Enter on End", 2, Key::enter, {"End"}},
    };
    for (const KeyPress& press : presses) {
        SCOPED_TRACE(press.what);
        // Pressing the starfield puts the focus back on the play area, as the focus test below
        // shows, so each case counts its tabs from there.
        form.pressMouse(onStarfield.x, onStarfield.y); // back to the play area
        tab(press.tabs);
        form.ran.clear();
        form.pressKey(press.key);
        EXPECT_EQ(form.ran, press.ran);
    }
}

struct FocusingPress {
    const char* what;
    Point at;
    std::string focus;
};

TEST_F(FormInputTest, PressGivesTheFocusToButtonsAndThePlayArea) {
    const FocusingPress presses[] = {
        {"on start", onStart, "startButton"},
        {"on the starfield", onStarfield, "playArea"},
        {"on the play area's frame", onPlayAreaFrame, "playArea"},
        {"on a label", onLabel, "endButton"},
        {"on no control", onNothing, "endButton"},
    };
    for (const FocusingPress& press : presses) {
        SCOPED_TRACE(press.what);
        // Clicking the End button also gives it the focus, so every case starts from a known
        // focus.
        form.clickButton(form.endButton);
        ASSERT_EQ(form.focusName(), "endButton");
        form.pressMouse(press.at.x, press.at.y);
        // Focus moves on the press. A label or empty space leaves it where it was.
        EXPECT_EQ(form.focusName(), press.focus) << "before the release";
        form.releaseMouse(press.at.x, press.at.y);
    }
}

struct PressAndRelease {
    const char* what;
    Point press;
    std::vector<Point> releases;
    Ran ran;
};

TEST_F(FormInputTest, PressAndReleaseOverTheSameButtonClicksIt) {
    const PressAndRelease gestures[] = {
        {"on start", onStart, {onStart}, {"start"}},
        {"released on the other button", onStart, {onEnd}, {}},
        {"released off the button", onStart, {onNothing}, {}},
        {"pressed in the play area, released on start", onStarfield, {onStart}, {}},
        {"released on End's last twip", onEnd, {{6374.99, 7214.99}}, {"End"}},
        {"released just right of End", onEnd, {{6375, 6900}}, {}},
        {"released twice", onStart, {onStart, onStart}, {"start"}},
    };
    for (const PressAndRelease& gesture : gestures) {
        SCOPED_TRACE(gesture.what);
        form.ran.clear();
        form.pressMouse(gesture.press.x, gesture.press.y);
        EXPECT_EQ(form.ran, Ran{}) << "nothing is clicked before the release";
        for (const Point& release : gesture.releases) {
            form.releaseMouse(release.x, release.y);
        }
        EXPECT_EQ(form.ran, gesture.ran);
    }
}

TEST_F(FormInputTest, AfterCloseNothingRunsAndTheTimersAreOff) {
    // The timers are switched on inside an input event, as a host change would do it.
    services.system.scheduler().beginInputEvent();
    form.tick.setEnabled(true);
    form.flicker.setEnabled(true);
    form.pressMouse(onStart.x, onStart.y);
    tab(1);

    form.close();

    EXPECT_TRUE(form.ended());
    EXPECT_FALSE(form.tick.enabled());
    EXPECT_FALSE(form.flicker.enabled());
    EXPECT_EQ(form.pressedButton(), nullptr);
    // At 1000 both 100-interval timers would be long due. `runDueTicks` must still add nothing to
    // `ran`.
    services.clock.set(1000);
    services.system.scheduler().runDueTicks();
    form.releaseMouse(onStart.x, onStart.y);
    form.pressKey(Key::space);
    form.clickButton(form.startButton);
    form.clickPictureBox(form.playArea, 2550, 990);
    form.pressMouse(onEnd.x, onEnd.y);
    form.releaseMouse(onEnd.x, onEnd.y);
    EXPECT_EQ(form.ran, Ran{});
}

TEST_F(FormInputTest, EndingInAHandlerServesNoTickDueAtTheSameMoment) {
    services.system.scheduler().beginInputEvent();
    form.tick.setEnabled(true);
    form.flicker.setEnabled(true);
    // The tick handler unloads the form and ends the program at 100. Flicker, due at that same
    // moment, must not run, and no later ticks follow.
    form.endOnTick = true;

    services.advanceTo(1000);

    EXPECT_EQ(form.ran, Ran{"tick"});
    EXPECT_TRUE(form.ended());
    EXPECT_FALSE(form.flicker.enabled());
}

} // namespace
