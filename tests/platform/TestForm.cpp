/*
 * Builds the `TestForm` that the platform tests share. Controls are placed in twips. Pictures are
 * given in pixels, and each sprite comes out at 15 twips per pixel, so the 20-pixel bullet is 300
 * twips and the boss is 3510 by 1860. The sprites are added to the play area in front-to-back
 * order, and each handler writes its name into `ran`.
 */
#include "tests/platform/TestForm.h"

namespace platform_test {

namespace {

constexpr platform::Picture starfield{"starfield.bmp", 1024, 768};
constexpr platform::Picture sparkPicture{"spark.bmp", 28, 27};
constexpr platform::Picture bannerPicture{"banner.bmp", 100, 40};
constexpr platform::Picture bulletPicture{"bullet.bmp", 20, 20};
constexpr platform::Picture fighterPicture{"fighter.bmp", 60, 62};
constexpr platform::Picture bossPicture{"boss.bmp", 234, 124};

} // namespace

// A play area at 120 with a 30-twip frame puts its inner area at (150, 150) of the window, 5235 by
// 7035.
TestForm::TestForm(platform::System& system)
    : Form(system, {"Test", 6540, 7275, {192, 192, 192}, {}}),
      playArea("playArea", {120, 120, 5295, 7095}, 30, starfield),
      spark("spark", sparkPicture, 2300, 780, false, changes()),
      banner("banner", bannerPicture, 840, 1500, true, changes()),
      bullet("bullet", bulletPicture, 2400, 840, true, changes()),
      edgeBullet("edgeBullet", bulletPicture, 5100, 3000, true, changes()),
      leftBullet("leftBullet", bulletPicture, -150, 4000, true, changes()),
      fighter("fighter", fighterPicture, 2200, 6120, true, changes()),
      boss("boss", bossPicture, 840, 120, true, changes()),
      title({"title", "Score", {5520, 240, 1095, 375}, platform::Alignment::left, {}, {}},
            changes()),
      readOut({"readOut", "0", {5520, 960, 855, 375}, platform::Alignment::right, {}, {}},
              changes()),
      startButton({"startButton", "start", {5640, 6120, 735, 495}, {}, {}, 1}),
      endButton({"endButton", "End", {5640, 6720, 735, 495}, {}, {}, 2}),
      tick("tick", 100, false, system.scheduler()),
      flicker("flicker", 100, false, system.scheduler()) {
    // Order of addition is order of stacking: the spark is in front of everything and the boss is
    // behind.
    for (platform::Image* sprite :
         {&spark, &banner, &bullet, &edgeBullet, &leftBullet, &fighter, &boss}) {
        playArea.addSprite(*sprite);
    }
    // Only these four run a handler. The spark, banner and fighter swallow clicks silently.
    for (platform::Image* sprite : {&bullet, &edgeBullet, &leftBullet, &boss}) {
        sprite->setClickHandler([this, sprite] { ran.push_back(sprite->name()); });
    }
    startButton.setClickHandler([this] { ran.push_back("start"); });
    endButton.setClickHandler([this] { ran.push_back("End"); });
    tick.setTimerHandler([this] {
        ran.push_back("tick");
        // When set, the first tick ends the program, so no later tick or flicker runs.
        if (endOnTick) {
            unload();
            endProgram();
        }
    });
    flicker.setTimerHandler([this] { ran.push_back("flicker"); });

    // Registered out of tab order on purpose: the tab index decides, and labels take no focus.
    addLabel(title);
    addButton(endButton);
    addLabel(readOut);
    addButton(startButton);
    // Tab index 0 puts the play area before the buttons, which have 1 and 2.
    addPictureBox(playArea, 0);
    // Both timers were built switched off, so nothing ticks until a test switches them on.
    addTimer(tick);
    addTimer(flicker);
}

} // namespace platform_test
