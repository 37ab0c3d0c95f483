"""The scrolling backdrop: a dense, cloudy star field with a few faint panels."""

from canvas import Canvas, hex_colour
import stars

WIDTH, HEIGHT = 1024, 768
FIELD = (0, 0, 586, 706)  # the drawn part; everything else stays white
SHOWN = (349, 469)  # the top-left part the game ever puts on screen
SPACE = hex_colour("#180060")
PANEL = hex_colour("#220B66")
PANEL_SIZE = (78, 30)
# Only the first lies inside the part that shows.
PANELS = [(106, 324), (402, 118), (452, 548), (168, 604)]


def draw():
    canvas = Canvas(WIDTH, HEIGHT, stars.WHITE)
    left, top, width, height = FIELD
    canvas.fill_rect(left, top, width, height, SPACE)
    stars.strew(canvas, 1 / 7, seed=1987, region=FIELD, cell=56.0, contrast=2.2, measured=SHOWN)
    for x, y in PANELS:
        canvas.fill_rect(x, y, *PANEL_SIZE, PANEL)
    return canvas
