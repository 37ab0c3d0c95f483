// The main tick: the bullets fall, the boss drifts, the fighter patrols.
#include "form/Form1.h"

#include <cmath>

namespace form {

void Form1::Timer1_Timer() {
    for (int slot = 0; slot < bulletSlots; ++slot) {
        if (tamaLive[slot] != flagTrue) {
            continue;
        }
        // Hit test, on the places before this tick's moves.
        const float bulletLeft = tama[slot].left();
        const bool belowFighterTop = tama[slot].top() > 6120;
        const float centreDistance =
            static_cast<float>(std::abs((double(fighter.left()) + 300) - bulletLeft));
        const bool overFighter = centreDistance < 400;
        if (belowFighterTop && overFighter) {
            FighterHit(); // the tick goes on: this bullet still falls or retires
        }

        // Fall, or retire at the bottom.
        const Integer lookAhead = integer(integer(20 * stage) + 100);
        if (static_cast<float>(double(tama[slot].top()) + lookAhead) < 7200) {
            const Integer step = integer(15 * integer(stage - 1));
            tama[slot].setTop((double(tama[slot].top()) + 50) + step);
        } else {
            tamaLive[slot] = flagFalse;
            tama[slot].setVisible(false);
        }
    }

    if (boss.top() >= 3000) {
        bossDir = -1;
    }
    if (boss.top() <= 0) {
        bossDir = 1;
    }
    boss.setTop(double(boss.top()) + integer(bossDir * 30));

    if (fighter.left() >= 4200) {
        fighterDir = -1;
    }
    if (fighter.left() <= 0) {
        fighterDir = 1;
    }
    fighter.setLeft(double(fighter.left()) + integer(fighterDir * 100));
}

void Form1::FighterHit() {
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    Timer5.setEnabled(true);
    Timer6.setEnabled(true);
}

} // namespace form
