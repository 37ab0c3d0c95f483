#pragma once

#include "platform/Form.h"

#include <SDL.h>

namespace front {

// Hands one SDL event to the form as the window system's input: the left mouse button in
// twips of the window's inner area, Tab, Space and Enter, and the close box. Returns whether
// the window must be drawn again whatever the form says (it was uncovered or resized).
bool forwardEvent(const SDL_Event& event, platform::Form& form);

} // namespace front
