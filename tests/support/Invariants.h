#pragma once

#include <string>

namespace form {
class Form1;
}

namespace support {

// What must hold between any two events of the game; empty when all holds, else what broke.
std::string brokenInvariant(const form::Form1& form);

} // namespace support
