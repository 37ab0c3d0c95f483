#pragma once

#include "platform/ChangeTracker.h"
#include "platform/Geometry.h"
#include "platform/Picture.h"

#include <functional>
#include <optional>
#include <string>

namespace platform {

// An image control inside a picture box: a fixed picture, shown as an opaque rectangle
// the size of the picture, at a position in twips from the picture box's inner corner.
class Image {
public:
    Image(std::string name, const Picture& picture, double left, double top, bool visible,
          ChangeTracker& changes);

    const std::string& name() const { return name_; }
    const Picture& picture() const { return picture_; }
    int width() const { return picture_.widthPixels * twipsPerPixel; }
    int height() const { return picture_.heightPixels * twipsPerPixel; }

    // Positions are single-precision reals: a store rounds to single precision and a read
    // gives back exactly what was stored, with no snapping and no clamping.
    float left() const { return left_; }
    float top() const { return top_; }
    bool visible() const { return visible_; }
    void setLeft(double left);
    void setTop(double top);
    void setVisible(bool visible);

    bool contains(double x, double y) const;

    // An element of a control array knows its index; its handler is given it.
    std::optional<short> index() const { return index_; }
    void setIndex(short index) { index_ = index; }

    // A sprite with no handler still takes the click while visible, and does nothing.
    void setClickHandler(std::function<void()> handler) { clickHandler_ = std::move(handler); }
    void raiseClick();

private:
    void markChangedIfShown();

    std::string name_;
    Picture picture_;
    float left_;
    float top_;
    bool visible_;
    std::optional<short> index_;
    std::function<void()> clickHandler_;
    ChangeTracker& changes_;
};

} // namespace platform
