// The game in its window: the form on SDL's clock, sound, screen, mouse and keyboard.
#include "assets/EmbeddedAssets.h"
#include "form/Form1.h"
#include "front/AudioBeep.h"
#include "front/EventLoop.h"
#include "front/FormRenderer.h"
#include "front/MonotonicClock.h"
#include "front/SdlSession.h"
#include "front/StartupError.h"
#include "front/Window.h"

#include <cstdio>
#include <cstdlib>

int main() {
    try {
        const front::SdlSession sdl;
        const front::MonotonicClock clock;
        front::AudioBeep sound;
        platform::System system(clock, sound);
        form::Form1 form1(system);
        form1.load(); // before the window first shows

        const front::PictureSource pictures = assets::embeddedFile;
        const front::Window window(form1.window(), pictures);
        const front::PictureLibrary library(window.renderer(), form1, pictures);
        front::Fonts fonts;
        front::FormRenderer renderer(window.renderer(), library, fonts);
        const int status = front::runEventLoop(form1, clock, window, renderer);
        // End here, without tearing SDL down: while it waits for events, SDL wakes itself
        // with a message to the window over a second X connection, and if the window is
        // destroyed before the X server has handled that message, closing that connection
        // reports BadWindow and Xlib ends the process with status 1. The X server closes the
        // window and the audio device goes with the process.
        std::fflush(nullptr);
        std::_Exit(status);
    } catch (const front::StartupError& error) {
        SDL_Log("Blipfront cannot start: %s", error.what());
        return 1;
    }
}
