#pragma once

#include "Canvas.h"
#include "TestForm.h"
#include "front/SdlSession.h"

#include <gtest/gtest.h>

namespace front::test {

// The test form drawn onto a surface the size of its window.
class DrawingTest : public ::testing::Test {
protected:
    void draw() { canvas.draw(form); }

    const SdlSession sdl;
    platform::VirtualClock clock;
    platform::SilentSound sound;
    platform::System system{clock, sound};
    TestForm form{system};
    const PictureFiles pictures = testFormPictures();
    const Fonts fonts{form};
    Canvas canvas{form, pictures, fonts, 436, 485};
};

} // namespace front::test
