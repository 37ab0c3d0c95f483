/*
 * Turns SDL's input events into the form's calls: left-button presses and releases at pixel places
 * converted to twips, three keys, and quitting or closing as form.close(). keyOf filters keys,
 * forwardWindowEvent sorts window events, and forwardEvent dispatches on the event type. Only
 * showing, exposing, resizing, restoring or maximising the window returns true.
 */
#include "front/EventForwarding.h"

#include "platform/Geometry.h"

#include <optional>

namespace front {

namespace {

// Only Space drops key repeats; a held Tab or Enter reaches the form again at each repeat. Every
// other key is dropped.
std::optional<platform::Key> keyOf(const SDL_KeyboardEvent& key) {
    switch (key.keysym.sym) {
    case SDLK_TAB:
        return platform::Key::tab;
    case SDLK_SPACE:
        // A push button clicks once however long Space is held.
        if (key.repeat != 0) {
            return std::nullopt;
        }
        return platform::Key::space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return platform::Key::enter;
    default:
        return std::nullopt;
    }
}

bool forwardWindowEvent(const SDL_WindowEvent& window, platform::Form& form) {
    switch (window.event) {
    case SDL_WINDOWEVENT_CLOSE:
        form.close();
        // Closing goes to the form and asks for no redraw of its own.
        return false;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        return true;
    default:
        return false;
    }
}

} // namespace

bool forwardEvent(const SDL_Event& event, platform::Form& form) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // Other mouse buttons are dropped: a right click neither presses nor releases anything.
        if (event.button.button == SDL_BUTTON_LEFT) {
            form.pressMouse(platform::twipOfPixel(event.button.x),
                            platform::twipOfPixel(event.button.y));
        }
        return false;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            form.releaseMouse(platform::twipOfPixel(event.button.x),
                              platform::twipOfPixel(event.button.y));
        }
        return false;
    case SDL_KEYDOWN:
        if (const std::optional<platform::Key> key = keyOf(event.key)) {
            form.pressKey(*key);
        }
        return false;
    case SDL_QUIT:
        form.close();
        return false;
    case SDL_WINDOWEVENT:
        return forwardWindowEvent(event.window, form);
    default:
        return false;
    }
}

} // namespace front
