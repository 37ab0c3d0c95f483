// Hits on the boss, the stage clear and the next stage.
#include "form/Form1.h"

namespace form {

// The spark lands over the boss, offset from its top-left by one draw times 1000 twips down and
// another times 3000 across.
void Form1::boss_Click() {
    AddToScore(20);
    Label5.setCaption(readOut(score));

    const float topDraw = randomDraw();
    Image3.setTop(double(boss.top()) + double(topDraw) * 1000);
    const float leftDraw = randomDraw();
    Image3.setLeft(double(boss.left()) + double(leftDraw) * 3000);
    ShowSpark();

    // Stage 1 starts the boss at 10, so the eleventh hit brings it to -1 and clears the stage.
    bossLife = integer(bossLife - 1);
    if (bossLife < 0) {
        Image1.setVisible(true);
        Timer1.setEnabled(false);
        Timer2.setEnabled(false);
        Timer4.setEnabled(true);
        beep();
    }
}

void Form1::Timer4_Timer() {
    // SetupStage turns Timer4 off again, so the clear delay fires once per clear.
    NextStage();
    Timer1.setEnabled(true);
    Timer2.setEnabled(true);
}

void Form1::NextStage() {
    stage = integer(stage + 1);
    SetupStage();
}

} // namespace form
