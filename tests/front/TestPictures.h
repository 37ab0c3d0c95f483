#pragma once

#include "front/PictureLibrary.h"
#include "platform/Colour.h"
#include "platform/Picture.h"

#include <map>
#include <string>
#include <vector>

namespace front::test {

// A field whose every pixel tells where it lies: red is x, green is y (both modulo 256), so
// a test can see which pixel of the picture landed where.
platform::Colour fieldColourAt(int x, int y);

// Windows bitmaps made at run time, so that the tests need none of the game's pictures.
std::vector<unsigned char> fieldBitmap(int width, int height);
std::vector<unsigned char> solidBitmap(int width, int height, platform::Colour colour);

// Picture files by name, served as the program's built-in pictures are.
class PictureFiles {
public:
    void add(std::string name, std::vector<unsigned char> bytes);
    PictureSource source() const;

private:
    std::map<std::string, std::vector<unsigned char>, std::less<>> files_;
};

} // namespace front::test
