#pragma once

#include "platform/ChangeTracker.h"
#include "platform/Colour.h"
#include "platform/Picture.h"
#include "platform/System.h"

#include <span>
#include <string>
#include <vector>

namespace platform {

class CommandButton;
class Label;
class PictureBox;
class Timer;

struct WindowDesign {
    std::string caption;
    int innerWidth = 0; // twips
    int innerHeight = 0;
    Colour backColour;
    Picture icon;
};

enum class Key { tab, space, enter };

// A top-level window and its controls. A form registers its controls in its design; the
// host (the SDL front, or the headless driver) raises Load once, then hands it input one
// event at a time, while the scheduler serves the timers' ticks between events.
class Form {
public:
    Form(System& system, WindowDesign design);
    virtual ~Form() = default;
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const WindowDesign& window() const { return window_; }
    System& system() { return system_; }
    const System& system() const { return system_; }
    ChangeTracker& changes() { return changes_; }

    // Raises Load; the host calls it once, before the window first shows.
    void load();
    bool ended() const { return system_.ended(); }

    // Mouse input in twips of the window's inner area. A press on a button or in a picture
    // box gives it the focus; a press and release over the same button clicks it; in a
    // picture box the press alone decides which sprite takes the click.
    void pressMouse(double x, double y);
    void releaseMouse(double x, double y);
    // The same, at a point of a picture box's inner area.
    void clickPictureBox(PictureBox& box, double x, double y);
    void clickButton(CommandButton& button);
    // Tab moves the focus along the tab order; Space or Enter presses a focused button.
    void pressKey(Key key);
    // The close box: the window unloads with no handler running and the program ends.
    void close();

    std::span<const PictureBox* const> pictureBoxes() const { return pictureBoxes_; }
    std::span<const Label* const> labels() const { return labels_; }
    std::span<const CommandButton* const> buttons() const { return buttons_; }
    std::span<const Timer* const> timers() const { return timers_; }
    const std::string& focusName() const;
    const CommandButton* focusedButton() const;
    // The button held down by the mouse, drawn pushed in.
    const CommandButton* pressedButton() const { return pressedButton_; }

protected:
    virtual void handleLoad() = 0;

    // The design registers its controls; the tab order is by tab index, and labels take no focus.
    void addPictureBox(PictureBox& box, int tabIndex);
    void addLabel(Label& label);
    void addButton(CommandButton& button);
    void addTimer(Timer& timer);

    // Services for the handlers.
    void unload();
    void endProgram() { system_.endProgram(); }
    float randomDraw() { return system_.random().draw(); }
    void beep() { system_.beep(); }

private:
    struct Focusable {
        int tabIndex = 0;
        std::string name;
        CommandButton* button = nullptr; // null for a picture box
    };

    // Begins handling an input event at the clock's time now; false, and nothing begun, once
    // the program has ended, when no event is handed on.
    [[nodiscard]] bool beginInputEvent();
    void addFocusable(Focusable focusable);
    void setFocus(const std::string& name);

    System& system_;
    WindowDesign window_;
    ChangeTracker changes_;
    std::vector<PictureBox*> pictureBoxes_;
    std::vector<Label*> labels_;
    std::vector<CommandButton*> buttons_;
    std::vector<Timer*> timers_;
    std::vector<Focusable> tabOrder_;
    std::size_t focus_ = 0;
    CommandButton* pressedButton_ = nullptr;
    bool loaded_ = false;
};

} // namespace platform
