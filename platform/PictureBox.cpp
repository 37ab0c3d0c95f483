#include "platform/PictureBox.h"

#include "platform/Image.h"

#include <utility>

namespace platform {

PictureBox::PictureBox(std::string name, const TwipRect& outer, int frameTwips,
                       const Picture& picture)
    : name_(std::move(name)), outer_(outer), frameTwips_(frameTwips), picture_(picture) {}

TwipRect PictureBox::inner() const {
    return {outer_.left + frameTwips_, outer_.top + frameTwips_, outer_.width - 2 * frameTwips_,
            outer_.height - 2 * frameTwips_};
}

bool PictureBox::innerContains(double x, double y) const {
    const TwipRect area = inner();
    return x >= 0 && y >= 0 && x < area.width && y < area.height;
}

void PictureBox::addSprite(Image& sprite) {
    spritesFrontToBack_.push_back(&sprite);
}

const Image* PictureBox::spriteAt(double x, double y) const {
    if (!innerContains(x, y)) {
        return nullptr; // sprites are clipped to the inner area, and so are their clicks
    }
    for (const Image* sprite : spritesFrontToBack_) {
        if (sprite->visible() && sprite->contains(x, y)) {
            return sprite;
        }
    }
    return nullptr;
}

Image* PictureBox::spriteAt(double x, double y) {
    // The sprites were added as mutable; only the search itself is const.
    return const_cast<Image*>(std::as_const(*this).spriteAt(x, y));
}

} // namespace platform
