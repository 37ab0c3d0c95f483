# Writes OUTPUT, a C++ source whose function assets::embedded::SYMBOL() returns the bytes of INPUT.
# Run as: cmake -DINPUT=... -DOUTPUT=... -DSYMBOL=... -P EmbedFile.cmake
foreach(required INPUT OUTPUT SYMBOL)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "EmbedFile.cmake needs -D${required}=...")
  endif()
endforeach()

file(READ "${INPUT}" hex HEX)
if(hex STREQUAL "")
  message(FATAL_ERROR "${INPUT} is empty; there is nothing to embed")
endif()
# Sixteen bytes a line keeps the generated source readable and quick to compile.
string(REPEAT "[0-9a-f][0-9a-f]" 16 line)
string(REGEX REPLACE "(${line})" "\\1\n" hex "${hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
cmake_path(GET INPUT FILENAME name)

file(WRITE "${OUTPUT}" "// Generated from ${name} by EmbedFile.cmake; do not edit.
#include <span>

namespace assets::embedded {

std::span<const unsigned char> ${SYMBOL}();

std::span<const unsigned char> ${SYMBOL}() {
    static constexpr unsigned char bytes[] = {
${bytes}
    };
    return bytes;
}

} // namespace assets::embedded
")
