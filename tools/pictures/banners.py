"""The GAME OVER and CLEAR banners: big block letters with an edge and a drop shadow."""

from canvas import Canvas, hex_colour
import lettering
import raster
import stars

SPACE = hex_colour("#1F0060")
EDGE = hex_colour("#B0B0B0")
SHADOW = hex_colour("#80580F")
RED = hex_colour("#FF0000")
YELLOW = hex_colour("#FFFF00")

EDGE_WIDTH = 2
SHADOW_DROP = (2, 5)


def _banner(width, height, seed, lines, colour, letter_width, letter_height, gap, stroke, cut):
    """Words centred across a starry backdrop; lines holds (word, top) pairs."""
    canvas = Canvas(width, height, SPACE)
    stars.strew(canvas, 1 / 10, seed=seed, cell=30.0)
    letters = raster.Mask(width, height)
    for word, top in lines:
        left = (width - (len(word) * letter_width + (len(word) - 1) * gap)) // 2
        letters = letters.union(
            lettering.word_mask(width, height, word, left, top, letter_width, letter_height, gap,
                                stroke, cut)
        )
    edged = letters.grown(EDGE_WIDTH)
    canvas.paint(edged.shifted(*SHADOW_DROP), SHADOW)
    canvas.paint(edged, EDGE)
    canvas.paint(letters, colour)
    return canvas


def draw_game_over():
    return _banner(245, 135, seed=451, lines=[("GAME", 8), ("OVER", 72)], colour=RED,
                   letter_width=50, letter_height=52, gap=8, stroke=12, cut=9)


def draw_clear():
    return _banner(235, 132, seed=812, lines=[("CLEAR", 24)], colour=YELLOW,
                   letter_width=38, letter_height=76, gap=8, stroke=12, cut=8)
