#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace assets::test {

// The unsigned little-endian number of `size` bytes (at most 4) at `offset`, as file headers store
// it.
inline std::uint32_t readLittleEndian(std::span<const unsigned char> bytes, std::size_t offset,
                                      std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = size; i > 0; --i) {
        value = (value << 8) | bytes[offset + i - 1];
    }
    return value;
}

} // namespace assets::test
