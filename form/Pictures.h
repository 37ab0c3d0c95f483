#pragma once

#include "platform/Picture.h"

// The form's built-in pictures; their sizes in pixels fix the sprites' sizes.
namespace form::pictures {

inline constexpr platform::Picture windowIcon{"blipfront.ico", 32, 32};
inline constexpr platform::Picture starfield{"starfield.bmp", 1024, 768};
inline constexpr platform::Picture spark{"spark.bmp", 28, 27};
inline constexpr platform::Picture gameOverBanner{"gameover.bmp", 245, 135};
inline constexpr platform::Picture clearBanner{"clear.bmp", 235, 132};
inline constexpr platform::Picture bullet{"bullet.bmp", 20, 20};
inline constexpr platform::Picture fighter{"fighter.bmp", 60, 62};
inline constexpr platform::Picture boss{"boss.bmp", 234, 124};

} // namespace form::pictures
