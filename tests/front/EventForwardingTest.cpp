// SDL's mouse, keyboard and window events as the form's input.
#include "front/EventForwarding.h"
#include "TestForm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace front::test {
namespace {

// Window pixels inside the "start" button and far from every control.
constexpr int startX = 400;
// The labels and buttons sit at 15 twips per pixel, as the label test's 5640 twips to 376 pixels
// shows. So "start", at {5640, 6120, 735, 495} twips, covers x 376..424 and y 408..440, and (400,
// 424) lies inside it.
constexpr int startY = 424;
// (400, 300) is right of the field, which ends at x 360, and below the yellow label, which ends at
// y 225. So no control is there.
constexpr int emptyX = 400;
constexpr int emptyY = 300;

// Only the type, button and position are set. Every other field of the event stays zero.
SDL_Event mouse(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}
// Left and right presses and releases at a window pixel. A click is a press and a release, which
// the cases may send to different places.
SDL_Event leftPress(int x, int y) {
    return mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x, y);
}
SDL_Event leftRelease(int x, int y) {
    return mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, x, y);
}
SDL_Event rightPress(int x, int y) {
    return mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, x, y);
}
SDL_Event rightRelease(int x, int y) {
    return mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, x, y);
}

// Sets SDL's repeat flag for a held key. The cases show that Tab and Enter act on repeats but
// Space does not.
SDL_Event key(SDL_Keycode code, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

// A window event carries only its ID. The window ID and data stay zero.
SDL_Event windowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    return event;
}

SDL_Event quit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    return event;
}

// The shared form serves the redraw test. The input test builds a fresh form for each case.
class EventForwardingTest : public ::testing::Test {
protected:
    platform::VirtualClock clock;
    platform::SilentSound sound;
    platform::System system{clock, sound};
    TestForm form{system};
};

TEST_F(EventForwardingTest, InputReachesTheFormAsTheWindowSystemsEvents) {
    // clicks counts start's click handler, focus is the focused control's name, held is whether
    // some button is pressed in, and ended is whether the form has ended.
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        int clicks;
        std::string focus;
        bool held;
        bool ended;
    };
    // Cases that change nothing expect the focus on "field". A left press moves it to "start" even
    // when the release lands elsewhere. Each Tab moves it on, first to "start" (tab index 1), then
    // to "end" (index 2).
    const std::vector<Case> cases{
        {"a left click clicks the button",
         {leftPress(startX, startY), leftRelease(startX, startY)},
         1,
         "start",
         false,
         false},
        {"a held left button holds the button in",
         {leftPress(startX, startY)},
         0,
         "start",
         true,
         false},
        {"letting go off the button does not click it",
         {leftPress(startX, startY), leftRelease(emptyX, emptyY)},
         0,
         "start",
         false,
         false},
        {"the right button does nothing",
         {rightPress(startX, startY), rightRelease(startX, startY)},
         0,
         "field",
         false,
         false},
        {"a click in no control does nothing",
         {leftPress(emptyX, emptyY), leftRelease(emptyX, emptyY)},
         0,
         "field",
         false,
         false},
        {"Tab moves the focus", {key(SDLK_TAB)}, 0, "start", false, false},
        {"held Tab moves it on", {key(SDLK_TAB), key(SDLK_TAB, true)}, 0, "end", false, false},
        {"Space presses the focused button",
         {key(SDLK_TAB), key(SDLK_SPACE)},
         1,
         "start",
         false,
         false},
        {"held Space presses it once",
         {key(SDLK_TAB), key(SDLK_SPACE), key(SDLK_SPACE, true)},
         1,
         "start",
         false,
         false},
        {"Enter presses the focused button",
         {key(SDLK_TAB), key(SDLK_RETURN)},
         1,
         "start",
         false,
         false},
        {"held Enter presses it again",
         {key(SDLK_TAB), key(SDLK_RETURN), key(SDLK_RETURN, true)},
         2,
         "start",
         false,
         false},
        {"the keypad's Enter too", {key(SDLK_TAB), key(SDLK_KP_ENTER)}, 1, "start", false, false},
        {"other keys do nothing",
         {key(SDLK_TAB), key(SDLK_a), key(SDLK_ESCAPE), key(SDLK_F4)},
         0,
         "start",
         false,
         false},
        {"the close box ends the program",
         {windowEvent(SDL_WINDOWEVENT_CLOSE)},
         0,
         "field",
         false,
         true},
        {"quitting ends the program", {quit()}, 0, "field", false, true},
        {"nothing is handed on after the end",
         {quit(), key(SDLK_TAB), leftPress(startX, startY), leftRelease(startX, startY)},
         0,
         "field",
         false,
         true},
    };
    for (const Case& input : cases) {
        // A new system and form per case keeps clicks, focus and the ended state from leaking
        // between cases. Only the clock and sound are shared.
        platform::System caseSystem(clock, sound);
        TestForm caseForm(caseSystem);
        for (const SDL_Event& event : input.events) {
            forwardEvent(event, caseForm);
        }
        // Labels every failed expectation below with the case's description.
        SCOPED_TRACE(input.what);
        EXPECT_EQ(caseForm.startClicks, input.clicks);
        EXPECT_EQ(caseForm.focusName(), input.focus);
        EXPECT_EQ(caseForm.pressedButton() != nullptr, input.held);
        EXPECT_EQ(caseForm.ended(), input.ended);
    }
}

// forwardEvent's result tells the loop whether the window needs drawing again.
TEST_F(EventForwardingTest, UncoveringOrResizingTheWindowAsksForADrawing) {
    struct Case {
        const char* what;
        SDL_Event event;
        bool redraw;
    };
    // Uncovering, resizing, maximising and restoring need a drawing. Minimising, gaining focus and
    // a press on no control do not.
    const std::vector<Case> cases{
        {"exposed", windowEvent(SDL_WINDOWEVENT_EXPOSED), true},
        {"resized", windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), true},
        {"maximised", windowEvent(SDL_WINDOWEVENT_MAXIMIZED), true},
        {"restored", windowEvent(SDL_WINDOWEVENT_RESTORED), true},
        {"minimised", windowEvent(SDL_WINDOWEVENT_MINIMIZED), false},
        {"focus gained", windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), false},
        {"a click in no control", leftPress(emptyX, emptyY), false},
    };
    for (const Case& input : cases) {
        EXPECT_EQ(forwardEvent(input.event, form), input.redraw) << input.what;
    }
}

} // namespace
} // namespace front::test
