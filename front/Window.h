#pragma once

#include "front/PictureLibrary.h"
#include "front/SdlHandles.h"
#include "platform/Form.h"

namespace front {

// The form's top-level window with its caption, inner size and icon, resizable, and the
// renderer that draws into it. It is made hidden, so that everything is ready when it shows.
class Window {
public:
    Window(const platform::WindowDesign& design, const PictureSource& pictures);

    SDL_Renderer& renderer() { return *renderer_; }
    void show() { SDL_ShowWindow(window_.get()); }

private:
    WindowHandle window_;
    RendererHandle renderer_;
};

} // namespace front
