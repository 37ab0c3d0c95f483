/*
 * Builds the test form's controls from rectangles in twips and the declared pictures, then
 * registers them with the form. The field is a picture box holding both sprites, with front added
 * before back, and the drawing tests expect front on top. Click handlers on the front sprite and
 * the start button count clicks for the tests to read. testFormPictures supplies generated bitmaps
 * whose sizes match the declared pictures.
 */
#include "TestForm.h"

namespace front::test {

namespace {

const char* const gothicFace = "ＭＳ Ｐゴシック";
constexpr int shiftJis = 128;

platform::Font labelFont() {
    return {gothicFace, 15.75, true, shiftJis};
}
platform::Font buttonFont() {
    return {gothicFace, 12.0, true, shiftJis};
}

} // namespace

PictureFiles testFormPictures() {
    PictureFiles files;
    files.add(std::string(fieldPicture.fileName), fieldBitmap(400, 500));
    files.add(std::string(frontPicture.fileName), solidBitmap(10, 10, frontRed));
    files.add(std::string(backPicture.fileName), solidBitmap(20, 20, backGreen));
    return files;
}

// 6540 x 7275 twips is 436 x 485 pixels, the canvas size the drawing tests use.
TestForm::TestForm(platform::System& system)
    : platform::Form(system, {"Test", 6540, 7275, formGrey, iconPicture}),
      field("field", {120, 120, 5295, 7095}, 30, fieldPicture),
      front("front", frontPicture, 0, 0, false, changes()),
      back("back", backPicture, 0, 0, false, changes()), title({"title",
                                                                "Score",
                                                                {5520, 240, 1095, 375},
                                                                platform::Alignment::left,
                                                                formGrey,
                                                                labelFont()},
                                                               changes()),
      readOut({"readOut",
               "0",
               {5520, 960, 855, 375},
               platform::Alignment::right,
               formGrey,
               labelFont()},
              changes()),
      blank({"blank",
             "",
             {5640, 3000, 735, 375},
             platform::Alignment::left,
             labelYellow,
             labelFont()},
            changes()),
      start({"start", "start", {5640, 6120, 735, 495}, formGrey, buttonFont(), 1}),
      end({"end", "End", {5640, 6720, 735, 495}, formGrey, buttonFont(), 2}) {
    // The sprites join the field before the field joins the form.
    field.addSprite(front);
    field.addSprite(back);
    addPictureBox(field, 0);
    addLabel(title);
    addLabel(readOut);
    addLabel(blank);
    addButton(start);
    addButton(end);
    // The handlers capture this, so they must not outlive the form.
    front.setClickHandler([this] { ++frontClicks; });
    start.setClickHandler([this] { ++startClicks; });
}

} // namespace front::test
