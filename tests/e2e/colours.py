"""Colours of the game window as the front paints them."""

BACK = (192, 192, 192)  # the window's own light grey
BUTTON_FACE = (212, 208, 200)
BUTTON_TEXT = (0, 0, 0)
HIGHLIGHT = (255, 255, 255)
SHADOW = (128, 128, 128)
DARK_SHADOW = (64, 64, 64)
