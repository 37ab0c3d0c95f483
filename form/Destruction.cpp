// The fighter's destruction: sparks flicker over it, then a life goes.
#include "form/Form1.h"

namespace form {

void Form1::Timer5_Timer() {
    const float leftDraw = randomDraw();
    Image3.setLeft(double(fighter.left()) + double(leftDraw) * 600);
    const float topDraw = randomDraw();
    Image3.setTop(double(fighter.top()) + double(topDraw) * 600);
    ShowSpark();
}

void Form1::Timer6_Timer() {
    Timer5.setEnabled(false);
    Timer6.setEnabled(false);
    lives = integer(lives - 1);
    Label4.setCaption(readOut(lives));
    if (lives <= 0) {
        Image2.setVisible(true); // game over
        idle = flagTrue;
        return;
    }
    SetupStage();
    Timer1.setEnabled(true);
    Timer2.setEnabled(true);
}

} // namespace form
