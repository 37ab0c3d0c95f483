#pragma once

#include <fontconfig/fontconfig.h>

#include <string>

namespace front {

// A font file that fontconfig chose, and whether the face in it is bold already.
struct FontFile {
    std::string path;
    int index = 0;
    bool bold = false;
};

// Finds the font file for a face name through fontconfig: the system's configuration plus
// our own aliases for the faces the game names, which no Linux system ships.
class FontMatcher {
public:
    FontMatcher();
    ~FontMatcher();
    FontMatcher(const FontMatcher&) = delete;
    FontMatcher& operator=(const FontMatcher&) = delete;

    // characterSet is the Windows character set of the design (128 is Shift-JIS).
    FontFile find(const std::string& face, bool bold, int characterSet) const;

private:
    FcConfig* config_;
};

} // namespace front
