/*
 * Turns each test phase into a readable name for test names.
 */
#include "tests/support/Phase.h"

namespace support {

std::string nameOf(Phase phase) {
    switch (phase) {
    case Phase::waiting:
        return "waiting";
    case Phase::playing:
        return "playing";
    case Phase::stageClear:
        return "stageClear";
    case Phase::destruction:
        return "destruction";
    case Phase::gameOver:
        return "gameOver";
    }
    // Reached only for a value outside the enumerators, such as a cast integer.
    return "unknown";
}

} // namespace support
