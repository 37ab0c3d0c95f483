#pragma once

#include "platform/Geometry.h"
#include "platform/Picture.h"

#include <span>
#include <string>
#include <vector>

namespace platform {

class Image;

// A picture box with a sunken frame: it paints its picture from the inner corner, and it is
// the parent of the sprites, which it keeps in their stacking order and clips to its inner area.
class PictureBox {
public:
    PictureBox(std::string name, const TwipRect& outer, int frameTwips, const Picture& picture);

    const std::string& name() const { return name_; }
    const TwipRect& outer() const { return outer_; }
    const Picture& picture() const { return picture_; }

    // The inner area in window twips, and its size (what sprite positions are measured in).
    TwipRect inner() const;
    bool innerContains(double x, double y) const;

    // Sprites are added front first; the first added is drawn over all the others.
    void addSprite(Image& sprite);
    std::span<const Image* const> spritesFrontToBack() const { return spritesFrontToBack_; }

    // The front-most visible sprite under a point of the inner area, or none.
    const Image* spriteAt(double x, double y) const;
    Image* spriteAt(double x, double y);

private:
    std::string name_;
    TwipRect outer_;
    int frameTwips_;
    Picture picture_;
    std::vector<Image*> spritesFrontToBack_;
};

} // namespace platform
