/*
 * Routes host input to the form's controls and keeps keyboard focus as an index into a tab order
 * sorted by tab index. Each input method first restarts the scheduler's event time at the clock's
 * now, and drops the event once the program has ended. A mouse press remembers the button it hit
 * so that the release can decide the click, and every visible change marks the shared change
 * tracker.
 */
#include "platform/Form.h"

#include "platform/CommandButton.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "platform/Timer.h"

#include <algorithm>
#include <cassert>

namespace platform {

Form::Form(System& system, WindowDesign design) : system_(system), window_(std::move(design)) {}

void Form::load() {
    assert(!loaded_ && "Load is raised once");
    loaded_ = true;
    // Setting the event time before handleLoad makes timers switched on by Load fall due one
    // Interval after now.
    system_.scheduler().beginInputEvent();
    handleLoad();
}

bool Form::beginInputEvent() {
    if (system_.ended()) {
        return false;
    }
    system_.scheduler().beginInputEvent();
    return true;
}

void Form::pressMouse(double x, double y) {
    if (!beginInputEvent()) {
        return;
    }
    // Buttons are tested before picture boxes, and the first registered wins, so a button over a
    // box takes the press.
    for (CommandButton* button : buttons_) {
        if (button->rect().contains(x, y)) {
            setFocus(button->name());
            pressedButton_ = button;
            changes_.markChanged();
            return;
        }
    }
    for (PictureBox* box : pictureBoxes_) {
        if (box->outer().contains(x, y)) {
            const TwipRect inner = box->inner();
            // Converts window twips to inner-area twips; with an outer left of 100 and a frame of
            // 30, x = 200 becomes 70.
            clickPictureBox(*box, x - inner.left, y - inner.top);
            return;
        }
    }
}

void Form::releaseMouse(double x, double y) {
    if (pressedButton_ == nullptr || !beginInputEvent()) {
        return;
    }
    CommandButton* button = pressedButton_;
    // Cleared before the handler runs, so the button is drawn released whatever the handler does.
    pressedButton_ = nullptr;
    changes_.markChanged();
    // A release outside the pressed button lets it go without a click.
    if (button->rect().contains(x, y)) {
        button->raiseClick();
    }
}

void Form::clickPictureBox(PictureBox& box, double x, double y) {
    if (!beginInputEvent()) {
        return;
    }
    // The focus moves even when no sprite is hit, including on the frame, where spriteAt finds
    // nothing.
    setFocus(box.name());
    if (Image* sprite = box.spriteAt(x, y)) {
        sprite->raiseClick();
    }
}

void Form::clickButton(CommandButton& button) {
    if (!beginInputEvent()) {
        return;
    }
    setFocus(button.name());
    button.raiseClick();
}

void Form::pressKey(Key key) {
    if (!beginInputEvent() || tabOrder_.empty()) {
        return;
    }
    if (key == Key::tab) {
        // Wraps round; with three focusables, Tab from index 2 goes to 0.
        focus_ = (focus_ + 1) % tabOrder_.size();
        changes_.markChanged();
        return;
    }
    // Space and Enter act alike; a focused picture box has no button, so nothing happens.
    if (CommandButton* button = tabOrder_[focus_].button) {
        button->raiseClick();
    }
}

void Form::close() {
    if (system_.ended()) {
        return;
    }
    // Timers are disabled and the press is dropped before endProgram stops the scheduler.
    unload();
    endProgram();
}

const std::string& Form::focusName() const {
    // A static empty string keeps the returned reference valid when nothing takes focus.
    static const std::string none;
    return tabOrder_.empty() ? none : tabOrder_[focus_].name;
}

const CommandButton* Form::focusedButton() const {
    return tabOrder_.empty() ? nullptr : tabOrder_[focus_].button;
}

void Form::addPictureBox(PictureBox& box, int tabIndex) {
    pictureBoxes_.push_back(&box);
    addFocusable({tabIndex, box.name(), nullptr});
}

void Form::addLabel(Label& label) {
    labels_.push_back(&label);
}

void Form::addButton(CommandButton& button) {
    buttons_.push_back(&button);
    addFocusable({button.tabIndex(), button.name(), &button});
}

void Form::addTimer(Timer& timer) {
    timers_.push_back(&timer);
}

void Form::addFocusable(Focusable focusable) {
    tabOrder_.push_back(std::move(focusable));
    // Stable sort keeps registration order among equal indexes: A(2), B(0), C(2) become B, A, C.
    std::stable_sort(
        tabOrder_.begin(), tabOrder_.end(),
        [](const Focusable& a, const Focusable& b) { return a.tabIndex < b.tabIndex; });
    focus_ = 0; // the window first shows with the focus on the first in the tab order
}

void Form::setFocus(const std::string& name) {
    for (std::size_t i = 0; i < tabOrder_.size(); ++i) {
        // An unknown name leaves the focus alone; the change is marked only when the focus really
        // moves.
        if (tabOrder_[i].name == name && i != focus_) {
            focus_ = i;
            changes_.markChanged();
        }
    }
}

void Form::unload() {
    for (Timer* timer : timers_) {
        // A disabled timer is skipped by the scheduler, so no tick runs after unload.
        timer->setEnabled(false);
    }
    pressedButton_ = nullptr;
}

} // namespace platform
