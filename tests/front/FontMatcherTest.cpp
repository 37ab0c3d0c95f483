// Which font files the design's faces get, and that bold captions come out bold.
#include "front/FontMatcher.h"
#include "front/Fonts.h"
#include "front/SdlSession.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace front {
namespace {

std::string familyOf(const FontFile& file) {
    const FontHandle font(TTF_OpenFontIndex(file.path.c_str(), 16, file.index));
    if (!font) {
        return "(cannot open " + file.path + ")";
    }
    const char* family = TTF_FontFaceFamilyName(font.get());
    return family == nullptr ? "" : family;
}

int inkOf(TTF_Font& font, const char* text) {
    const SurfaceHandle surface(TTF_RenderUTF8_Solid(&font, text, {0, 0, 0, 255}));
    int ink = 0;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            ink += row[x] != 0 ? 1 : 0;
        }
    }
    return ink;
}

class FontMatcherTest : public ::testing::Test {
protected:
    const SdlSession sdl;
};

// The Japanese proportional gothic has no font of its name here; a proportional Japanese
// gothic stands in for it under both its names, never the fixed-pitch or the serif faces.
TEST_F(FontMatcherTest, DesignFaceGetsAProportionalGothic) {
    const std::set<std::string> standIns{"VL PGothic", "IPAPGothic", "DejaVu Sans"};
    const FontMatcher matcher;
    for (const char* face : {"ＭＳ Ｐゴシック", "MS PGothic"}) {
        for (const bool bold : {true, false}) {
            const FontFile file = matcher.find(face, bold, 128);
            EXPECT_TRUE(standIns.contains(familyOf(file)))
                << face << (bold ? " bold" : "") << " got " << familyOf(file) << " from "
                << file.path;
        }
    }
}

TEST_F(FontMatcherTest, TellsWhetherTheChosenFaceIsBoldItself) {
    struct Case {
        const char* face;
        bool bold;
        bool faceIsBold;
    };
    const std::vector<Case> cases{
        {"DejaVu Sans", true, true},
        {"DejaVu Sans", false, false},
        {"VL PGothic", true, false}, // only a regular weight exists
    };
    const FontMatcher matcher;
    for (const Case& request : cases) {
        EXPECT_EQ(matcher.find(request.face, request.bold, 0).bold, request.faceIsBold)
            << request.face << (request.bold ? " bold" : "");
    }
}

// Where the face has no bold of its own, SDL_ttf must thicken it.
TEST_F(FontMatcherTest, BoldCaptionsCarryMoreInkThanRegularOnes) {
    const FontMatcher matcher;
    const FontHandle bold = openFont(matcher, {"ＭＳ Ｐゴシック", 15.75, true, 128});
    const FontHandle regular = openFont(matcher, {"ＭＳ Ｐゴシック", 15.75, false, 128});
    EXPECT_GT(inkOf(*bold, "Score 0123"), inkOf(*regular, "Score 0123") * 115 / 100);
}

} // namespace
} // namespace front
