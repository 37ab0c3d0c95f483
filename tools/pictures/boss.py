"""The mothership, seen head-on: a toothed block between broad wings that carry six engines."""

from canvas import Canvas, hex_colour
import raster
import stars

WIDTH, HEIGHT = 234, 124
SPACE = hex_colour("#1F0060")
OUTLINE = hex_colour("#000000")
WING = hex_colour("#FF0080")
WING_LIGHT = hex_colour("#FF70B8")
WING_DARK = hex_colour("#B0005A")
STRIPE = hex_colour("#FFFF00")
FRAME = hex_colour("#FF00FF")
FRAME_LIGHT = hex_colour("#FF90FF")
FRAME_DARK = hex_colour("#A000A0")
MOUTH = hex_colour("#000000")
TOOTH = hex_colour("#FFFF00")
BEAK = hex_colour("#FF0000")
BEAK_CORE = hex_colour("#FFFF00")
POD = hex_colour("#C0C0C0")
POD_LIGHT = hex_colour("#FFFFFF")
POD_DARK = hex_colour("#808080")
FLAME = hex_colour("#FF0000")
FLAME_CORE = hex_colour("#FFFF00")

CENTRE = WIDTH // 2
# Everything is drawn on the left half and mirrored, so shapes stop at the centre line.
BLOCK_LEFT, BLOCK_TOP, BLOCK_BOTTOM = 88, 16, 90
FRAME_WIDTH = 6
MOUTH_LEFT, MOUTH_TOP = BLOCK_LEFT + FRAME_WIDTH, BLOCK_TOP + FRAME_WIDTH
MOUTH_BOTTOM = BLOCK_BOTTOM - FRAME_WIDTH
POD_CENTRES = (20, 45, 70)
POD_HALF_WIDTH = 6


def _shape(*points):
    return raster.polygon(WIDTH, HEIGHT, list(points))


def _wing_top(x):
    """The y of the wing's upper edge at column x (left side)."""
    return 30 + (90 - x) * 36 / 88


def draw():
    craft = Canvas(WIDTH, HEIGHT, SPACE)
    wing = _shape((92, 22), (92, 84), (60, 80), (34, 86), (2, 84), (2, _wing_top(2)))
    block = raster.rectangle(
        WIDTH, HEIGHT, BLOCK_LEFT, BLOCK_TOP, CENTRE - BLOCK_LEFT, BLOCK_BOTTOM - BLOCK_TOP
    )
    beak = _shape((96, 88), (CENTRE, 88), (CENTRE, 122))
    silhouette = wing.union(block).union(beak)
    for centre in POD_CENTRES:
        pod, flame = _pod(centre)
        silhouette = silhouette.union(pod).union(flame)

    craft.paint(silhouette.halo(diagonal=False), OUTLINE)
    _draw_wing(craft, wing)
    for centre in POD_CENTRES:
        _draw_pod(craft, centre)
    _draw_block(craft, block)
    craft.paint(beak.halo(diagonal=False), OUTLINE)
    craft.paint(beak, BEAK)
    craft.paint(_shape((104, 90), (CENTRE, 90), (CENTRE, 112)), BEAK_CORE)
    craft.mirror_left_half()

    picture = Canvas(WIDTH, HEIGHT, SPACE)
    stars.strew(picture, 1 / 14, seed=2024, cell=26.0)
    picture.overlay(craft, silhouette.grown(1, diagonal=False).mirror_left_half())
    return picture


def _draw_wing(canvas, wing):
    canvas.paint(wing, WING)
    canvas.paint(_shape((92, 22), (92, 26), (2, _wing_top(2) + 4), (2, _wing_top(2))), WING_LIGHT)
    canvas.paint(_shape((92, 80), (92, 84), (60, 80), (34, 86), (2, 84), (2, 80), (34, 82),
                        (60, 76)), WING_DARK)
    # A hazard band down the middle of the wing, edged in black, its stripes slanted.
    band = _shape((92, 50), (92, 60), (2, 80), (2, 70)).intersect(wing)
    for x, y in band.points():
        canvas.set(x, y, STRIPE if ((x + y) // 4) % 2 else OUTLINE)
    inside = band.intersect(band.shifted(0, 1)).intersect(band.shifted(0, -1))
    canvas.paint(band.minus(inside), OUTLINE)


def _pod(centre):
    top = int(_wing_top(centre)) - 16
    left, right = centre - POD_HALF_WIDTH, centre + POD_HALF_WIDTH
    pod = _shape((left, top + 4), (left + 3, top), (right - 3, top), (right, top + 4),
                 (right, top + 40), (right - 2, top + 43), (left + 2, top + 43), (left, top + 40))
    flame = _shape((left + 2, top), (centre - 2, top - 8), (centre, top - 14), (centre + 2, top - 8),
                   (right - 2, top))
    return pod, flame


def _draw_pod(canvas, centre):
    """A rounded grey engine, lit from its left, with its flame on top."""
    pod, flame = _pod(centre)
    canvas.paint(pod.halo(diagonal=False), OUTLINE)
    canvas.paint(pod, POD)
    for x, y in pod.points():
        if x == centre - POD_HALF_WIDTH + 1:
            canvas.set(x, y, POD_LIGHT)
        elif x >= centre + POD_HALF_WIDTH - 3:
            canvas.set(x, y, POD_DARK)
    canvas.paint(flame, FLAME)
    core = flame.minus(flame.rim(diagonal=True).grown(1, diagonal=False))
    canvas.paint(core, FLAME_CORE)


def _draw_block(canvas, block):
    canvas.paint(block.halo(diagonal=False), OUTLINE)
    canvas.paint(block, FRAME)
    # Lit from above: a bright top and outer side, a shaded bottom.
    canvas.fill_rect(BLOCK_LEFT, BLOCK_TOP, CENTRE - BLOCK_LEFT, 2, FRAME_LIGHT)
    canvas.fill_rect(BLOCK_LEFT, BLOCK_TOP, 2, BLOCK_BOTTOM - BLOCK_TOP, FRAME_LIGHT)
    canvas.fill_rect(BLOCK_LEFT + 2, BLOCK_BOTTOM - 2, CENTRE - BLOCK_LEFT - 2, 2, FRAME_DARK)
    mouth = raster.rectangle(
        WIDTH, HEIGHT, MOUTH_LEFT, MOUTH_TOP, CENTRE - MOUTH_LEFT, MOUTH_BOTTOM - MOUTH_TOP
    )
    canvas.paint(mouth.grown(1, diagonal=False), FRAME_DARK)
    canvas.paint(mouth, MOUTH)
    # Two interlocking rows of fangs: three a side above, the lower row half a fang along.
    fang = (CENTRE - MOUTH_LEFT) / 3
    length = 16
    for index in range(4):
        left = MOUTH_LEFT + index * fang
        upper = _shape((left, MOUTH_TOP), (left + fang, MOUTH_TOP), (left + fang / 2, MOUTH_TOP + length))
        lower = _shape((left - fang / 2, MOUTH_BOTTOM), (left + fang / 2, MOUTH_BOTTOM),
                       (left, MOUTH_BOTTOM - length))
        canvas.paint(upper.union(lower).intersect(mouth), TOOTH)
