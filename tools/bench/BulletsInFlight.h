#pragma once

#include "tools/sim/Simulation.h"

namespace bench {

// Starts a game and lets thirteen spawner ticks launch one bullet into each slot in turn:
// 10.4 s after "start" every slot is live and the first bullet has not yet reached the
// fighter's row. The boss stays hidden.
inline void launchEveryBullet(sim::Simulation& simulation) {
    simulation.clickStart();
    for (int slot = 0; slot < form::bulletSlots; ++slot) {
        simulation.queueDraw(0.25f);
        simulation.queueDraw(float(slot) / 12.0f);
    }
    simulation.wait(form::bulletSlots * 800);
}

inline int liveBullets(const sim::Simulation& simulation) {
    int live = 0;
    for (const form::Integer flag : simulation.form().variables().tamaLive) {
        live += flag == form::flagTrue ? 1 : 0;
    }
    return live;
}

} // namespace bench
