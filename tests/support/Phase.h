#pragma once

#include <string>

namespace support {

// The phases a game goes through, as a test that must hold in each of them names them.
enum class Phase { waiting, playing, stageClear, destruction, gameOver };

// The phase's name as a test name may hold it.
std::string nameOf(Phase phase);

} // namespace support
