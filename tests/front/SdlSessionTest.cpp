// Which video drivers SDL_VIDEODRIVER asks for by name: one that shows nothing is taken only then.
#include "front/SdlSession.h"

#include <gtest/gtest.h>

#include <vector>

namespace front {
namespace {

TEST(SdlSessionTest, VideoDriverIsNamedInAnyCaseAnywhereInTheList) {
    struct Case {
        const char* request;
        const char* driver;
        bool named;
    };
    const std::vector<Case> cases{
        {"dummy", "dummy", true},
        {"Dummy", "dummy", true},
        {"x11,offscreen", "offscreen", true},
        {"offscreen,x11", "offscreen", true},
        {"x11", "offscreen", false},
        {"", "offscreen", false},
        {"offscreens", "offscreen", false},
        {"dumm,y", "dummy", false},
    };
    for (const Case& setting : cases) {
        EXPECT_EQ(namesVideoDriver(setting.request, setting.driver), setting.named)
            << "SDL_VIDEODRIVER=" << setting.request << ", driver " << setting.driver;
    }
}

} // namespace
} // namespace front
