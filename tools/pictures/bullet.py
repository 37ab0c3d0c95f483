"""A falling shot: a yellow arrowhead pointing down, with a forked tail."""

from canvas import Canvas, hex_colour

SIZE = 20
BACKGROUND = hex_colour("#400080")

LEGEND = {
    "Y": hex_colour("#FFFF00"),
    "y": hex_colour("#D8C000"),  # shaded side
    "M": hex_colour("#FF00FF"),
    "T": hex_colour("#008080"),
}

PIXELS = [
    "....................",
    "....................",
    ".......YY..Yy.......",
    ".......YY..Yy.......",
    ".......YY..Yy.......",
    "......TYY..YyT......",
    "......TYY..YyT......",
    ".....MMMMMMMMMM.....",
    ".....MMMMMMMMMM.....",
    ".YYYYYYYYYYYYYYYYyy.",
    "..YYYYYYYYYYYYYYyy..",
    "...YYYYYYYYYYYYyy...",
    "....YYYYYYYYYYyy....",
    ".....YYYYYYYYyy.....",
    "......YYYYYYyy......",
    ".......YYYYyy.......",
    "........YYyy........",
    ".........Yy.........",
    "....................",
    "....................",
]


def draw():
    canvas = Canvas(SIZE, SIZE, BACKGROUND)
    canvas.stamp(PIXELS, LEGEND)
    return canvas
