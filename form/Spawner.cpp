// The spawner: the boss shows or hides, and a bullet may start to fall.
#include "form/Form1.h"

namespace form {

void Form1::Timer2_Timer() {
    pick = roundHalfEven(double(randomDraw()) * 1);
    if (pick == 0) {
        boss.setVisible(false);
    } else {
        boss.setVisible(true);
    }

    pick = roundHalfEven(double(randomDraw()) * 12);
    if (tamaLive[pick] == flagFalse) {
        tama[pick].setVisible(true);
        tamaLive[pick] = flagTrue;
        tama[pick].setTop(840);
    }
}

} // namespace form
