#pragma once

#include "front/Fonts.h"
#include "front/PictureLibrary.h"
#include "platform/Form.h"

#include <SDL.h>

namespace front {

// Draws a form and its controls at their design places, one pixel for each 15 twips. Where
// the output is larger than the form, the form's back colour shows; where it is smaller,
// the controls are cut off.
class FormRenderer {
public:
    FormRenderer(SDL_Renderer& renderer, const PictureLibrary& pictures, const Fonts& fonts)
        : renderer_(renderer), pictures_(pictures), fonts_(fonts) {}

    void draw(const platform::Form& form);

private:
    void drawPictureBox(const platform::PictureBox& box);
    void drawLabel(const platform::Label& label);
    void drawButton(const platform::CommandButton& button, bool pressed, bool focused);

    SDL_Renderer& renderer_;
    const PictureLibrary& pictures_;
    const Fonts& fonts_;
};

} // namespace front
