// The game in its window: Form1 on SDL's clock, sound, screen, mouse and keyboard.
#include "assets/EmbeddedAssets.h"
#include "form/Form1.h"
#include "front/Front.h"
#include "front/StartupError.h"

#include <SDL.h>

#include <memory>

int main() {
    try {
        front::Front front(
            [](platform::System& system) { return std::make_unique<form::Form1>(system); },
            assets::embeddedFile);
        return front.run();
    } catch (const front::StartupError& error) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Blipfront cannot start: %s", error.what());
        return 1;
    }
}
