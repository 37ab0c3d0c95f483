/*
 * Stores a sprite's position and visibility and marks the shared change tracker only when
 * something drawn changes. Moving a hidden sprite marks nothing, while showing or hiding always
 * marks.
 */
#include "platform/Image.h"

namespace platform {

Image::Image(std::string name, const Picture& picture, double left, double top, bool visible,
             ChangeTracker& changes)
    : name_(std::move(name)), picture_(picture), left_(static_cast<float>(left)),
      top_(static_cast<float>(top)), visible_(visible), changes_(changes) {}

void Image::setLeft(double left) {
    // The comparison is made after rounding to float, so storing 0.1 twice marks nothing the
    // second time.
    const float stored = static_cast<float>(left);
    if (stored != left_) {
        left_ = stored;
        markChangedIfShown();
    }
}

void Image::setTop(double top) {
    const float stored = static_cast<float>(top);
    if (stored != top_) {
        top_ = stored;
        markChangedIfShown();
    }
}

void Image::setVisible(bool visible) {
    if (visible != visible_) {
        visible_ = visible;
        changes_.markChanged();
    }
}

bool Image::contains(double x, double y) const {
    // Left and top edges are inclusive and right and bottom edges exclusive, as in TwipRect.
    return x >= left_ && x < double(left_) + width() && y >= top_ && y < double(top_) + height();
}

void Image::raiseClick() {
    if (clickHandler_) {
        clickHandler_();
    }
}

void Image::markChangedIfShown() {
    if (visible_) {
        changes_.markChanged();
    }
}

} // namespace platform
