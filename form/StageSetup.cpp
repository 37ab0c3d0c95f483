// The load of the window, "start", "End" and the set-up of a stage.
#include "form/Form1.h"

#include <algorithm>
#include <limits>

namespace form {

void Form1::Form_Load() {
    idle = flagTrue;
    lives = 3;
    score = 0;
    stage = 1;
    SetupStage();
}

void Form1::Command1_Click() {
    if (idle != flagTrue) {
        return; // a game is on
    }
    idle = flagFalse;
    lives = 3;
    score = 0;
    stage = 1;
    SetupStage();
    Timer1.setEnabled(true);
    Timer2.setEnabled(true);
}

void Form1::Command2_Click() {
    unload();
    endProgram();
}

void Form1::SetupStage() {
    fighterDir = 1;
    bossDir = 1;
    fighter.setLeft(2200);
    boss.setTop(120);
    bossLife = integer(integer(integer(stage - 1) * 5) + 10);
    Label4.setCaption(readOut(lives));
    Label5.setCaption(readOut(score));
    Label6.setCaption(readOut(stage));
    Image1.setVisible(false);
    Image2.setVisible(false);
    Image3.setVisible(false);
    boss.setVisible(false);
    Timer1.setInterval(100);
    // 20 ms less each stage; from stage 40 on it stays at 20 ms rather than reaching 0.
    Timer2.setInterval(std::max(20, 800 - 20 * (int(stage) - 1)));
    Timer3.setInterval(50);
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    Timer3.setEnabled(false);
    Timer4.setEnabled(false);
    for (int slot = 0; slot < bulletSlots; ++slot) {
        tama[slot].setVisible(false);
        tamaLive[slot] = flagFalse;
    }
}

// The score holds at most 32767; past that it stays there.
void Form1::AddToScore(int points) {
    score = integer(std::min(int(std::numeric_limits<Integer>::max()), score + points));
}

} // namespace form
