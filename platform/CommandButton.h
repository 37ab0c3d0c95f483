/*
 * Holds a command button's design, fixed at construction, and an optional click handler. The form
 * reads the design for hit testing, tab order and drawing, and calls raiseClick when a click
 * lands; raiseClick does nothing while no handler is set.
 */
#pragma once

#include "platform/Colour.h"
#include "platform/Font.h"
#include "platform/Geometry.h"

#include <functional>
#include <string>

namespace platform {

struct CommandButtonDesign {
    std::string name;
    std::string caption;
    TwipRect rect;
    Colour backColour;
    Font font;
    // Places the button among the focusable controls; the form sorts by it stably, so equal values
    // keep the order of registration.
    int tabIndex = 0;
};

// A push button in the graphical style: filled with its back colour, caption centred.
class CommandButton {
public:
    explicit CommandButton(CommandButtonDesign design) : design_(std::move(design)) {}

    const std::string& name() const { return design_.name; }
    const std::string& caption() const { return design_.caption; }
    const TwipRect& rect() const { return design_.rect; }
    Colour backColour() const { return design_.backColour; }
    const Font& font() const { return design_.font; }
    int tabIndex() const { return design_.tabIndex; }

    void setClickHandler(std::function<void()> handler) { clickHandler_ = std::move(handler); }
    void raiseClick() {
        if (clickHandler_) {
            clickHandler_();
        }
    }

private:
    CommandButtonDesign design_;
    std::function<void()> clickHandler_;
};

} // namespace platform
