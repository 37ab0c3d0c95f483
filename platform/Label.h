/*
 * Keeps a label's design as one value and lets handlers change only the caption; all other fields
 * stay as designed.
 */
#pragma once

#include "platform/ChangeTracker.h"
#include "platform/Colour.h"
#include "platform/Font.h"
#include "platform/Geometry.h"

#include <string>

namespace platform {

struct LabelDesign {
    std::string name;
    std::string caption;
    TwipRect rect;
    Alignment alignment = Alignment::left;
    Colour backColour;
    Font font;
};

// A label fills its rectangle with its back colour and shows its caption; it takes no focus.
class Label {
public:
    Label(LabelDesign design, ChangeTracker& changes)
        : design_(std::move(design)), changes_(changes) {}

    const std::string& name() const { return design_.name; }
    const std::string& caption() const { return design_.caption; }
    const TwipRect& rect() const { return design_.rect; }
    Alignment alignment() const { return design_.alignment; }
    Colour backColour() const { return design_.backColour; }
    const Font& font() const { return design_.font; }

    void setCaption(std::string caption) {
        // Marks the tracker only for a real change, so setting the same caption again causes no
        // redraw.
        if (caption != design_.caption) {
            design_.caption = std::move(caption);
            changes_.markChanged();
        }
    }

private:
    LabelDesign design_;
    // Held by reference, so the tracker must outlive the label.
    ChangeTracker& changes_;
};

} // namespace platform
