"""The player's jet, seen from above with its nose up."""

from canvas import Canvas, hex_colour
import raster
import stars

WIDTH, HEIGHT = 60, 62
SPACE = hex_colour("#220B66")
OUTLINE = hex_colour("#000000")
CANOPY = hex_colour("#0F9CF0")
CANOPY_GLINT = hex_colour("#9CDCFF")
WING = hex_colour("#8080C0")
WING_LIGHT = hex_colour("#A8A8E0")
WING_DARK = hex_colour("#5C5C98")
BODY = hex_colour("#9898D0")
GUN = hex_colour("#FFFFFF")
ENGINE = hex_colour("#B75B09")
ENGINE_DARK = hex_colour("#7A3C06")
REAR = hex_colour("#004080")
FLAME = hex_colour("#FF0000")
FLAME_CORE = hex_colour("#FFFF00")


def _shape(*points):
    return raster.polygon(WIDTH, HEIGHT, list(points))


def _rect(x, y, w, h):
    return raster.rectangle(WIDTH, HEIGHT, x, y, w, h)


def draw():
    canvas = Canvas(WIDTH, HEIGHT, SPACE)
    # Left halves only: the right half is a mirror copy.
    wing = _shape((26, 18), (26, 44), (4, 46), (1, 45), (1, 39))
    tail = _shape((26, 42), (26, 53), (13, 55), (12, 53))
    body = _shape((30, 0), (30, 54), (24, 54), (24, 24), (25, 13), (28, 4))
    gun = _rect(21, 5, 2, 18)
    gun_mount = _rect(20, 18, 4, 6)
    engine = _rect(23, 38, 7, 13)
    rear = _shape((24, 51), (30, 51), (30, 56), (25, 56), (24, 55))
    flame = _shape((25, 56), (29, 56), (28, 59), (27, 60), (26, 59))
    flame_core = _rect(26, 56, 2, 3)
    canopy = _shape((30, 9), (30, 27), (28, 26), (27, 21), (27, 14), (28.5, 10))

    craft = wing.union(tail).union(body).union(gun).union(gun_mount).union(rear).union(flame)
    canvas.paint(craft.halo(diagonal=False), OUTLINE)
    canvas.paint(wing, WING)
    canvas.paint(_shape((26, 19), (26, 22), (2, 42), (1, 40)), WING_LIGHT)
    canvas.paint(_shape((26, 42), (26, 44), (4, 46), (3, 45)), WING_DARK)
    canvas.paint(tail, WING)
    canvas.paint(body, BODY)
    canvas.paint(gun_mount, WING_DARK)
    canvas.paint(gun, GUN)
    canvas.paint(engine.halo(diagonal=False).intersect(body), OUTLINE)
    canvas.paint(engine, ENGINE)
    for row in (41, 44, 47):
        canvas.fill_rect(24, row, 6, 1, ENGINE_DARK)
    canvas.paint(rear, REAR)
    canvas.paint(flame, FLAME)
    canvas.paint(flame_core, FLAME_CORE)
    canvas.paint(canopy.halo(diagonal=False), OUTLINE)
    canvas.paint(canopy, CANOPY)
    canvas.fill_rect(29, 51, 1, 5, OUTLINE)  # splits the exhaust into two nozzles
    canvas.mirror_left_half()
    canvas.fill_rect(28, 13, 1, 5, CANOPY_GLINT)  # one glint: light from the upper left
    _sprinkle_stars(canvas, craft)
    return canvas


def _sprinkle_stars(canvas, craft):
    """A few stars, kept two pixels off the jet. `craft` covers the left half only."""
    clear_of_craft = craft.grown(2)
    for x, y in [(5, 6), (52, 14), (9, 27), (55, 52), (41, 4), (6, 57), (47, 33)]:
        mirrored = WIDTH - 1 - x
        if (x, y) not in clear_of_craft and (mirrored, y) not in clear_of_craft:
            canvas.set(x, y, stars.WHITE)
