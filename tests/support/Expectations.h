#pragma once

#include "tests/support/TestGame.h"

namespace support {

// What the stage set-up leaves, with the main tick and the spawner then switched on.
void expectStageJustBegun(const form::Form1& form, int stage, int bossLife, int spawnerInterval);

// Once the pending delays have ticked, play goes on, or a banner shows and "start" begins a
// new game: no sequence leaves the game stuck.
void expectPlayGoesOnOrStartIsAccepted(TestGame& game);

} // namespace support
