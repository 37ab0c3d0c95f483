#pragma once

#include "front/AudioBeep.h"
#include "front/EventLoop.h"
#include "front/Fonts.h"
#include "front/FormRenderer.h"
#include "front/MonotonicClock.h"
#include "front/PictureLibrary.h"
#include "front/SdlHandles.h"
#include "front/SdlSession.h"
#include "front/Window.h"
#include "platform/Form.h"
#include "platform/System.h"

#include <functional>
#include <memory>

namespace front {

// Makes the form to show, on the system that the front gives it: the real clock and the beep.
using FormMaker = std::function<std::unique_ptr<platform::Form>(platform::System& system)>;

// A form in its window on the desktop, and everything the window stands on, made in this order
// and undone in the reverse one: SDL, the clock and the beep, the form (loaded), every font it
// names, the window (hidden), its pictures, the renderer and the event loop. Whatever cannot be
// made (no display, a font, a picture) throws StartupError before the window shows.
class Front {
public:
    Front(const FormMaker& makeForm, const PictureSource& pictures);

    // Shows the window and runs the form until the program ends; returns the exit status.
    int run() { return loop_.run(); }

    // The form drawn as the window would show it now, read back.
    SurfaceHandle drawnFrame();

private:
    SdlSession session_;
    MonotonicClock clock_;
    AudioBeep sound_;
    platform::System system_;
    std::unique_ptr<platform::Form> form_;
    Fonts fonts_;
    Window window_;
    PictureLibrary pictures_;
    FormRenderer renderer_;
    EventLoop loop_;
};

} // namespace front
