// What one redraw of the window costs: the front's renderer drawing the game in play, with
// every bullet falling and the boss showing, onto a surface the size of the window, by SDL's
// software renderer as in the window itself. Showing the pixels on the screen is not part
// of it: that is the window system's share, seen in the real game's processor time.
#include "assets/EmbeddedAssets.h"
#include "front/FormRenderer.h"
#include "front/Pixels.h"
#include "front/SdlHandles.h"
#include "front/TextDrawing.h"
#include "platform/CommandButton.h"
#include "platform/Geometry.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"
#include "tools/bench/BulletsInFlight.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

// SDL_ttf without the rest of SDL: drawing on a surface needs no display.
struct FontSystem {
    FontSystem() {
        if (TTF_Init() != 0) {
            throw std::runtime_error(TTF_GetError());
        }
    }
    ~FontSystem() { TTF_Quit(); }
    FontSystem(const FontSystem&) = delete;
    FontSystem& operator=(const FontSystem&) = delete;
};

// The game in play: thirteen bullets, the fighter, and the boss shown by the next spawner tick.
class GameInPlay {
public:
    GameInPlay() {
        bench::launchEveryBullet(simulation_);
        simulation_.queueDraw(0.75f); // the boss shows
        simulation_.queueDraw(0.0f);  // slot 0 is taken: no new bullet
        simulation_.wait(800);
        if (bench::liveBullets(simulation_) != form::bulletSlots ||
            !simulation_.form().boss.visible()) {
            throw std::logic_error("the frame to draw is not the one meant");
        }
    }
    const form::Form1& form() const { return simulation_.form(); }

private:
    sim::Simulation simulation_;
};

front::SurfaceHandle windowSizedSurface(const platform::Form& form) {
    // The pixel format of a window surface on a 24-bit X display.
    front::SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(
        0, platform::pixelsOfTwips(form.window().innerWidth),
        platform::pixelsOfTwips(form.window().innerHeight), 32, SDL_PIXELFORMAT_RGB888));
    if (!surface) {
        throw std::runtime_error(SDL_GetError());
    }
    return surface;
}

// Everything a redraw needs, made once as the program makes it at start.
class Screen {
public:
    explicit Screen(const platform::Form& form)
        : surface_(windowSizedSurface(form)), renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
          library_(checked(renderer_), form, assets::embeddedFile), fonts_(form),
          formRenderer_(*renderer_, library_, fonts_) {}

    SDL_Renderer& renderer() { return *renderer_; }
    const front::Fonts& fonts() const { return fonts_; }
    const front::PictureLibrary& library() const { return library_; }
    front::FormRenderer& formRenderer() { return formRenderer_; }
    const SDL_Surface& surface() const { return *surface_; }

private:
    static SDL_Renderer& checked(const front::RendererHandle& renderer) {
        if (!renderer) {
            throw std::runtime_error(SDL_GetError());
        }
        return *renderer;
    }

    FontSystem fontSystem_;
    front::SurfaceHandle surface_;
    front::RendererHandle renderer_;
    front::PictureLibrary library_;
    front::Fonts fonts_;
    front::FormRenderer formRenderer_;
};

void FullRedrawInPlay(benchmark::State& state) {
    const GameInPlay game;
    Screen screen(game.form());
    for (auto _ : state) {
        screen.formRenderer().draw(game.form());
        benchmark::DoNotOptimize(screen.surface().pixels);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FullRedrawInPlay)->Unit(benchmark::kMicrosecond);

// The part of a redraw that writes the captions of the six labels and two buttons: each is
// laid out and rasterised from the font again on every redraw.
void CaptionsOfOneRedraw(benchmark::State& state) {
    const GameInPlay game;
    Screen screen(game.form());
    const form::Form1& form = game.form();
    for (auto _ : state) {
        for (const platform::Label* label : form.labels()) {
            front::drawText(screen.renderer(), screen.fonts().font(label->font()), label->caption(),
                            front::pixelRect(label->rect()),
                            {label->alignment(), front::VerticalPlacement::top},
                            platform::systemColour::buttonText);
        }
        for (const platform::CommandButton* button : form.buttons()) {
            front::drawText(screen.renderer(), screen.fonts().font(button->font()),
                            button->caption(), front::pixelRect(button->rect()),
                            {platform::Alignment::centre, front::VerticalPlacement::centre},
                            platform::systemColour::buttonText);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(CaptionsOfOneRedraw)->Unit(benchmark::kMicrosecond);

// The play area's picture alone, copied as the redraw copies it: whole, at the inner area's
// corner, cut off by the clip rectangle.
void FieldPicture(benchmark::State& state) {
    const GameInPlay game;
    Screen screen(game.form());
    const platform::PictureBox& box = game.form().Picture1;
    const SDL_Rect inner = front::pixelRect(box.inner());
    SDL_Texture& texture = screen.library().texture(box.picture());
    const SDL_Rect target{inner.x, inner.y, box.picture().widthPixels, box.picture().heightPixels};
    for (auto _ : state) {
        SDL_RenderSetClipRect(&screen.renderer(), &inner);
        SDL_RenderCopy(&screen.renderer(), &texture, nullptr, &target);
        SDL_RenderSetClipRect(&screen.renderer(), nullptr);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FieldPicture)->Unit(benchmark::kMicrosecond);

// The first step of every redraw: the whole window filled with the form's back colour, most
// of which the play area then covers.
void ClearWholeWindow(benchmark::State& state) {
    const GameInPlay game;
    Screen screen(game.form());
    const platform::Colour back = game.form().window().backColour;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(&screen.renderer(), back.red, back.green, back.blue,
                               SDL_ALPHA_OPAQUE);
        SDL_RenderClear(&screen.renderer());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ClearWholeWindow)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
