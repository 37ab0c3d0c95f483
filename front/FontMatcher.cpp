#include "front/FontMatcher.h"

#include "front/StartupError.h"

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>

namespace front {

namespace {

// The Japanese proportional gothic that the design asks for has no font of that name here:
// under its Japanese and its Latin name, the proportional gothics stand in for it, and a bold
// Latin sans is the last resort.
std::string aliases() {
    std::string rules = "<?xml version=\"1.0\"?>\n<fontconfig>\n";
    for (const char* face : {"ＭＳ Ｐゴシック", "MS PGothic"}) {
        rules += std::string("  <alias binding=\"same\">\n    <family>") + face +
                 "</family>\n    <accept>\n      <family>VL PGothic</family>\n"
                 "      <family>IPAPGothic</family>\n      <family>DejaVu Sans</family>\n"
                 "    </accept>\n  </alias>\n";
    }
    return rules + "</fontconfig>\n";
}

constexpr int shiftJis = 128;

struct PatternRelease {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternHandle = std::unique_ptr<FcPattern, PatternRelease>;

const FcChar8* fontconfigText(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

} // namespace

FontMatcher::FontMatcher() : config_(FcInitLoadConfigAndFonts()) {
    if (config_ == nullptr) {
        throw StartupError("fontconfig could not load its configuration");
    }
    if (FcConfigParseAndLoadFromMemory(config_, fontconfigText(aliases().c_str()), FcTrue) ==
        FcFalse) {
        FcConfigDestroy(config_);
        throw StartupError("fontconfig refused the font aliases");
    }
}

FontMatcher::~FontMatcher() {
    FcConfigDestroy(config_);
}

FontFile FontMatcher::find(const std::string& face, bool bold, int characterSet) const {
    const PatternHandle pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, fontconfigText(face.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    if (characterSet == shiftJis) {
        FcPatternAddString(pattern.get(), FC_LANG, fontconfigText("ja"));
    }
    FcConfigSubstitute(config_, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    const PatternHandle match(FcFontMatch(config_, pattern.get(), &result));
    FcChar8* path = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) {
        throw StartupError("no font file for the face " + face);
    }
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight);
    // A configuration that thickens a regular face for a bold request says so with
    // "embolden", and reports the weight asked for rather than the face's own.
    FcBool embolden = FcFalse;
    FcPatternGetBool(match.get(), FC_EMBOLDEN, 0, &embolden);
    return {reinterpret_cast<const char*>(path), index,
            weight >= FC_WEIGHT_DEMIBOLD && embolden == FcFalse};
}

} // namespace front
