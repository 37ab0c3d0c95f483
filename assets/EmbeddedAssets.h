#pragma once

#include <span>
#include <string_view>

namespace assets {

// The bytes of a picture built into the program, looked up by its file name (e.g. "spark.bmp").
// Empty if no picture of that name is built in. The bytes live as long as the program.
std::span<const unsigned char> embeddedFile(std::string_view fileName);

} // namespace assets
