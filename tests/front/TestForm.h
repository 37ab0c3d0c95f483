#pragma once

#include "TestPictures.h"
#include "platform/CommandButton.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"

namespace front::test {

inline constexpr platform::Colour formGrey{0xC0, 0xC0, 0xC0};
inline constexpr platform::Colour labelYellow{255, 255, 0};
inline constexpr platform::Colour frontRed{255, 0, 0};
inline constexpr platform::Colour backGreen{0, 255, 0};

inline constexpr platform::Picture fieldPicture{"field.bmp", 400, 500};
inline constexpr platform::Picture frontPicture{"front.bmp", 10, 10};
inline constexpr platform::Picture backPicture{"back.bmp", 20, 20};
inline constexpr platform::Picture iconPicture{"icon.ico", 32, 32};

// The pictures of the test form, as bitmaps made for the tests.
PictureFiles testFormPictures();

// A window laid out like a small arcade screen: a framed field of 349 x 469 pixels at window
// pixel (10, 10) with two sprites (a red one in front of a green one, both hidden at first),
// three labels and two buttons. It knows no game.
class TestForm final : public platform::Form {
public:
    explicit TestForm(platform::System& system);

    platform::PictureBox field;
    platform::Image front;
    platform::Image back;
    platform::Label title;   // "Score", left-aligned, light grey
    platform::Label readOut; // "0", right-aligned, light grey
    platform::Label blank;   // no caption, yellow
    platform::CommandButton start;
    platform::CommandButton end;

    int frontClicks = 0;
    int startClicks = 0;

private:
    void handleLoad() override {}
};

} // namespace front::test
