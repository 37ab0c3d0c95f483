// The window as it was laid out: every place, size, picture, caption, font and timer value.
#include "form/Form1.h"
#include "form/Pictures.h"

#include <utility>

namespace form {
namespace {

using platform::Alignment;
using platform::Colour;
using platform::Font;

constexpr Colour lightGrey{0xC0, 0xC0, 0xC0};
constexpr Colour buttonFace = platform::systemColour::buttonFace;
const char* const gothicFace = "ＭＳ Ｐゴシック";
// The font matcher asks for a face covering Japanese when a font carries character set 128.
constexpr int shiftJis = 128;

Font labelFont() {
    return {gothicFace, 15.75, true, shiftJis};
}
Font buttonFont() {
    return {gothicFace, 12.0, true, shiftJis};
}

// Each bullet falls in a column of its own.
constexpr std::array<int, bulletSlots> bulletColumns{2400, 2040, 960,  2880, 480,  1680, 3360,
                                                     3720, 4080, 4440, 1320, 4800, 120};
// Timer2_Timer puts a bullet back at this same row 840 each time it starts one falling.
constexpr int bulletStartRow = 840;

// The index pack expands into one Image per slot, each built in place with its own column: slot 2
// gets column 960 and slot 12 column 120.
template <std::size_t... Index>
std::array<platform::Image, bulletSlots> makeBullets(platform::ChangeTracker& changes,
                                                     std::index_sequence<Index...>) {
    return {platform::Image("tama", pictures::bullet, bulletColumns[Index], bulletStartRow, false,
                            changes)...};
}

platform::WindowDesign windowDesign() {
    return {"Blipfront", 6540, 7275, lightGrey, pictures::windowIcon};
}

} // namespace

// platform::Form is built first, as the base, so changes() already exists when each sprite and
// label is given it. Timer1 to Timer3 are on in the design, but SetupStage turns them off until
// start.
Form1::Form1(platform::System& system)
    : platform::Form(system, windowDesign()),
      Picture1("Picture1", {120, 120, 5295, 7095}, 30, pictures::starfield),
      Image3("Image3", pictures::spark, 1200, 5520, false, changes()),
      Image2("Image2", pictures::gameOverBanner, 840, 2160, false, changes()),
      Image1("Image1", pictures::clearBanner, 840, 2280, false, changes()),
      tama(makeBullets(changes(), std::make_index_sequence<bulletSlots>())),
      fighter("fighter", pictures::fighter, 2160, 6120, true, changes()),
      boss("boss", pictures::boss, 840, 120, false, changes()),
      Label1({"Label1", "Left", {5640, 3000, 735, 375}, Alignment::left, buttonFace, labelFont()},
             changes()),
      Label2({"Label2", "Stage", {5520, 1920, 975, 375}, Alignment::left, buttonFace, labelFont()},
             changes()),
      Label3({"Label3", "Score", {5520, 240, 1095, 375}, Alignment::left, lightGrey, labelFont()},
             changes()),
      Label4({"Label4", "3", {5880, 3480, 495, 375}, Alignment::right, buttonFace, labelFont()},
             changes()),
      Label5({"Label5", "0", {5520, 960, 855, 375}, Alignment::right, lightGrey, labelFont()},
             changes()),
      Label6({"Label6", "1", {5760, 2400, 615, 375}, Alignment::right, buttonFace, labelFont()},
             changes()),
      Command1({"Command1", "start", {5640, 6120, 735, 495}, lightGrey, buttonFont(), 1}),
      Command2({"Command2", "End", {5640, 6720, 735, 495}, lightGrey, buttonFont(), 2}),
      Timer1("Timer1", 100, true, system.scheduler()),
      Timer2("Timer2", 100, true, system.scheduler()),
      Timer3("Timer3", 50, true, system.scheduler()),
      Timer4("Timer4", 3000, false, system.scheduler()),
      Timer5("Timer5", 100, false, system.scheduler()),
      Timer6("Timer6", 3000, false, system.scheduler()) {
    // Stacking, front to back.
    Picture1.addSprite(Image3);
    Picture1.addSprite(Image2);
    Picture1.addSprite(Image1);
    // Slot 12 is added before slot 0, so where two bullets overlap the higher slot shows in front.
    // Every bullet sits in front of the fighter and the boss.
    for (int slot = bulletSlots - 1; slot >= 0; --slot) {
        tama[slot].setIndex(integer(slot));
        Picture1.addSprite(tama[slot]);
    }
    Picture1.addSprite(fighter);
    Picture1.addSprite(boss);

    addPictureBox(Picture1, 0);
    for (platform::Label* label : {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6}) {
        addLabel(*label);
    }
    addButton(Command1);
    addButton(Command2);
    for (platform::Timer* timer : {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5, &Timer6}) {
        addTimer(*timer);
    }
    // Handlers are connected only after every control is built and registered.
    connectHandlers();
}

// Every handler captures this, so the form must stay at its address for as long as its controls
// and timers can fire.
void Form1::connectHandlers() {
    Command1.setClickHandler([this] { Command1_Click(); });
    Command2.setClickHandler([this] { Command2_Click(); });
    for (int slot = 0; slot < bulletSlots; ++slot) {
        // slot is captured by value, so each bullet passes its own index: a click on tama[4] calls
        // tama_Click(4).
        tama[slot].setClickHandler([this, slot] { tama_Click(integer(slot)); });
    }
    boss.setClickHandler([this] { boss_Click(); });
    Timer1.setTimerHandler([this] { Timer1_Timer(); });
    Timer2.setTimerHandler([this] { Timer2_Timer(); });
    Timer3.setTimerHandler([this] { Timer3_Timer(); });
    Timer4.setTimerHandler([this] { Timer4_Timer(); });
    Timer5.setTimerHandler([this] { Timer5_Timer(); });
    Timer6.setTimerHandler([this] { Timer6_Timer(); });
}

// GameState is filled by position, so this list must keep the order of its fields. Swapping two of
// them, such as score and stage, would still compile.
GameState Form1::variables() const {
    return {idle, lives, score, stage, bossLife, bossDir, fighterDir, pick, tamaLive};
}

} // namespace form
