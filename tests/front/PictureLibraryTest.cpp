// A picture that the form needs and the program lacks stops the start with a clear message.
#include "front/PictureLibrary.h"
#include "TestForm.h"
#include "front/SdlSession.h"
#include "front/StartupError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace front::test {
namespace {

// Each case replaces front.bmp in an otherwise complete set. The library's constructor must then
// throw a StartupError whose message contains the expected text. An empty byte list is expected to
// read as no picture at all.
TEST(PictureLibraryTest, MissingOrWrongPictureStopsTheStart) {
    struct Case {
        const char* what;
        std::vector<unsigned char> frontBytes;
        const char* message;
    };
    const std::vector<Case> cases{
        {"missing", {}, "no built-in picture front.bmp"},
        {"not a picture",
         {'n', 'o', 't', ' ', 'a', ' ', 'b', 'm', 'p'},
         "cannot decode the picture front.bmp"},
        {"of another size", solidBitmap(11, 10, frontRed),
         "front.bmp is 11 x 10 pixels, not 10 x 10"},
    };
    const SdlSession sdl;
    platform::VirtualClock clock;
    platform::SilentSound sound;
    platform::System system(clock, sound);
    const TestForm form(system);
    // The 8 x 8 surface exists only as a target for the software renderer that the library loads
    // pictures through.
    const SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    const RendererHandle renderer(SDL_CreateSoftwareRenderer(surface.get()));

    for (const Case& picture : cases) {
        PictureFiles files = testFormPictures();
        // add assigns into the map, so this replaces the good front.bmp.
        files.add(std::string(frontPicture.fileName), picture.frontBytes);
        try {
            const PictureLibrary library(*renderer, form, files.source());
            // Reaching this line means construction succeeded, which every case counts as a
            // failure.
            ADD_FAILURE() << picture.what << ": the start went on";
        } catch (const StartupError& error) {
            EXPECT_NE(std::string(error.what()).find(picture.message), std::string::npos)
                << picture.what << ": " << error.what();
        }
    }
}

} // namespace
} // namespace front::test
