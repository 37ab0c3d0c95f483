/*
 * Paints a whole form on each call. It clears to the window's back colour, then draws picture
 * boxes, then labels, then buttons, so a later kind covers an earlier one where they overlap.
 * Pictures and fonts come from the PictureLibrary and Fonts given at construction, which must hold
 * every picture and font the form names, or a lookup throws. A picture box clips its drawing to
 * its inner area and removes the clip afterwards, so the clip never carries over to the next
 * control.
 */
#include "front/FormRenderer.h"

#include "front/Edges.h"
#include "front/Pixels.h"
#include "front/TextDrawing.h"
#include "platform/CommandButton.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/PictureBox.h"

#include <vector>

namespace front {

namespace {

// The focus rectangle sits inside the edge with two pixels of face between them.
constexpr int focusInset = edgeWidth + 2;

// Far-off sprites are skipped before their place is turned into pixels, which a position
// far outside the window would overflow.
bool overlapsInnerArea(const platform::Image& sprite, const platform::TwipRect& inner) {
    // Sprite places are twips relative to the inner area, so they are compared with its width and
    // height rather than with its place on the form. A sprite whose right edge lies exactly at 0
    // counts as outside.
    const double left = sprite.left();
    const double top = sprite.top();
    return left < inner.width && top < inner.height && left + sprite.width() > 0 &&
           top + sprite.height() > 0;
}

void copyPicture(SDL_Renderer& renderer, SDL_Texture& texture, const platform::Picture& picture,
                 int x, int y) {
    // The picture is drawn at its own pixel size, unscaled; only its place comes from the caller.
    const SDL_Rect target{x, y, picture.widthPixels, picture.heightPixels};
    SDL_RenderCopy(&renderer, &texture, nullptr, &target);
}

} // namespace

void FormRenderer::draw(const platform::Form& form) {
    SDL_RenderSetClipRect(&renderer_, nullptr);
    setDrawColour(renderer_, form.window().backColour);
    SDL_RenderClear(&renderer_);
    for (const platform::PictureBox* box : form.pictureBoxes()) {
        drawPictureBox(*box);
    }
    for (const platform::Label* label : form.labels()) {
        drawLabel(*label);
    }
    for (const platform::CommandButton* button : form.buttons()) {
        // Pressed and focused are found by comparing addresses with the buttons the form reports
        // now.
        drawButton(*button, button == form.pressedButton(), button == form.focusedButton());
    }
}

void FormRenderer::drawPictureBox(const platform::PictureBox& box) {
    drawEdge(renderer_, pixelRect(box.outer()), edges::sunken);

    const platform::TwipRect innerTwips = box.inner();
    const SDL_Rect inner = pixelRect(innerTwips);
    SDL_RenderSetClipRect(&renderer_, &inner);
    copyPicture(renderer_, pictures_.texture(box.picture()), box.picture(), inner.x, inner.y);
    // The list runs front to back, so walking it in reverse paints the backmost sprite first and
    // lets each nearer one cover it.
    const auto sprites = box.spritesFrontToBack();
    for (auto back = sprites.rbegin(); back != sprites.rend(); ++back) {
        const platform::Image* sprite = *back;
        if (!sprite->visible() || !overlapsInnerArea(*sprite, innerTwips)) {
            continue;
        }
        // A sprite's twips are turned into pixels and offset by the inner area's pixel origin. For
        // example, left 300 twips in an inner area starting at pixel 10 lands at x 30.
        copyPicture(renderer_, pictures_.texture(sprite->picture()), sprite->picture(),
                    inner.x + platform::pixelOfTwip(sprite->left()),
                    inner.y + platform::pixelOfTwip(sprite->top()));
    }
    // Without this, the labels and buttons drawn next would be cut to this box.
    SDL_RenderSetClipRect(&renderer_, nullptr);
}

void FormRenderer::drawLabel(const platform::Label& label) {
    const SDL_Rect rect = pixelRect(label.rect());
    fillRect(renderer_, rect, label.backColour());
    // A label's text is always in the button text colour, whatever its back colour.
    drawText(renderer_, fonts_.font(label.font()), label.caption(), rect,
             {label.alignment(), VerticalPlacement::top}, platform::systemColour::buttonText);
}

void FormRenderer::drawButton(const platform::CommandButton& button, bool pressed, bool focused) {
    const SDL_Rect rect = pixelRect(button.rect());
    fillRect(renderer_, rect, button.backColour());
    drawEdge(renderer_, rect, pressed ? edges::sunken : edges::raised);

    // A pushed button's caption moves down and right with its face.
    const int shift = pressed ? 1 : 0;
    // The face is the rectangle less the edge on every side. Pressing moves its origin by one
    // pixel but keeps its size, so the caption's clip moves with it.
    const SDL_Rect face{rect.x + edgeWidth + shift, rect.y + edgeWidth + shift,
                        rect.w - 2 * edgeWidth, rect.h - 2 * edgeWidth};
    drawText(renderer_, fonts_.font(button.font()), button.caption(), face,
             {platform::Alignment::centre, VerticalPlacement::centre},
             platform::systemColour::buttonText);
    if (focused) {
        // The focus rectangle is inset by focusInset on each side, so it is 2 × focusInset
        // narrower and shorter than the button.
        drawFocusRectangle(renderer_,
                           {rect.x + focusInset, rect.y + focusInset, rect.w - 2 * focusInset,
                            rect.h - 2 * focusInset},
                           platform::systemColour::buttonText);
    }
}

} // namespace front
