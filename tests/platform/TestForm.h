#pragma once

#include "platform/Clock.h"
#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "platform/System.h"
#include "platform/Timer.h"
#include "tests/platform/VirtualTime.h"

#include <string>
#include <vector>

namespace platform_test {

// The services a form needs, under a virtual clock.
struct TestSystem {
    platform::VirtualClock clock;
    platform::SilentSound sound;
    platform::System system{clock, sound};

    void advanceTo(platform::Milliseconds target) {
        platform_test::advanceTo(clock, system.scheduler(), target);
    }
};

// A small window in the game's layout: a play area whose inner area starts at (150, 150) of the
// window, sprites with and without click handlers, two buttons, two labels and two timers.
// Every handler writes its name into `ran`.
class TestForm final : public platform::Form {
public:
    explicit TestForm(platform::System& system);

    std::vector<std::string> ran;
    // Makes the tick timer's handler end the program as the "End" button of a game would.
    bool endOnTick = false;

    platform::PictureBox playArea;
    // Front to back.
    platform::Image spark;      // 420 x 405 at (2300, 780), hidden, no handler
    platform::Image banner;     // 1500 x 600 at (840, 1500), over the boss, no handler
    platform::Image bullet;     // 300 x 300 at (2400, 840), over the boss
    platform::Image edgeBullet; // 300 x 300 at (5100, 3000), past the right inner edge
    platform::Image leftBullet; // 300 x 300 at (-150, 4000), past the left inner edge
    platform::Image fighter;    // 900 x 930 at (2200, 6120), past the bottom, no handler
    platform::Image boss;       // 3510 x 1860 at (840, 120)
    platform::Label title;
    platform::Label readOut;
    platform::CommandButton startButton; // (5640, 6120), 735 x 495
    platform::CommandButton endButton;   // (5640, 6720), 735 x 495
    platform::Timer tick;
    platform::Timer flicker;

private:
    void handleLoad() override {}
};

} // namespace platform_test
