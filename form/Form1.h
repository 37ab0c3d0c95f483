#pragma once

#include "form/Integer.h"
#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "platform/Timer.h"

#include <array>

namespace form {

inline constexpr int bulletSlots = 13;

// The game's variables, as the form holds them.
struct GameState {
    Integer idle = 0;
    Integer lives = 0;
    Integer score = 0;
    Integer stage = 0;
    Integer bossLife = 0;
    Integer bossDir = 0;
    Integer fighterDir = 0;
    Integer pick = 0;
    std::array<Integer, bulletSlots> tamaLive{};
};

// The game's one window: the play area with its sprites, the side panel with the read-outs
// and the two buttons, the six timers, and the handlers of their events.
class Form1 final : public platform::Form {
public:
    explicit Form1(platform::System& system);

    // The form's variables, for the driver and the tests; only the handlers change them.
    GameState variables() const;

    // The controls of the design, by their names.
    platform::PictureBox Picture1;
    platform::Image Image3; // spark
    platform::Image Image2; // GAME OVER banner
    platform::Image Image1; // CLEAR banner
    std::array<platform::Image, bulletSlots> tama;
    platform::Image fighter;
    platform::Image boss;
    platform::Label Label1;
    platform::Label Label2;
    platform::Label Label3;
    platform::Label Label4;           // lives left
    platform::Label Label5;           // score
    platform::Label Label6;           // stage
    platform::CommandButton Command1; // "start"
    platform::CommandButton Command2; // "End"
    platform::Timer Timer1;           // main tick
    platform::Timer Timer2;           // spawner
    platform::Timer Timer3;           // spark
    platform::Timer Timer4;           // clear delay
    platform::Timer Timer5;           // hit flicker
    platform::Timer Timer6;           // hit delay

private:
    void handleLoad() override { Form_Load(); }
    void connectHandlers();

    // Load, start, End and the stage set-up.
    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void SetupStage();

    // Play: the main tick, the spawner, bullet clicks and the spark.
    void Timer1_Timer();
    void FighterHit();
    void Timer2_Timer();
    void tama_Click(Integer Index);
    void Timer3_Timer();
    void ShowSpark();

    // The boss, the stage clear and the next stage.
    void boss_Click();
    void Timer4_Timer();
    void NextStage();

    // The fighter's destruction.
    void Timer5_Timer();
    void Timer6_Timer();

    void AddToScore(int points);

    Integer idle = 0;
    Integer lives = 0;
    Integer score = 0;
    Integer stage = 0;
    Integer bossLife = 0;
    Integer bossDir = 0;
    Integer fighterDir = 0;
    Integer pick = 0;
    std::array<Integer, bulletSlots> tamaLive{};
};

} // namespace form
