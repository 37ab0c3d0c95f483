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
POD_CENTRES = (20, 45, 70)  # left side; the right side mirrors them
POD_HALF_WIDTH = 6


def _shape(*points):
    return raster.polygon(WIDTH, HEIGHT, list(points))


def _wing_top(x):
    """The y of the wing's upper edge at column x (left side)."""
    return 30 + (90 - x) * 36 / 88


def draw():
    craft = Canvas(WIDTH, HEIGHT, SPACE)
    wing = _shape((92, 22), (92, 84), (60, 80), (34, 86), (2, 84), (2, _wing_top(2)))
    block = raster.rectangle(WIDTH, HEIGHT, 88, 16, CENTRE - 88, 74)
    beak = _shape((96, 88), (CENTRE, 88), (CENTRE, 122))
    pods = [_pod(x) for x in POD_CENTRES]
    silhouette = wing.union(block).union(beak)
    for pod, flame in pods:
        silhouette = silhouette.union(pod).union(flame)

    craft.paint(silhouette.halo(diagonal=False), OUTLINE)
    _draw_wing(craft, wing)
    for pod, flame in pods:
        _draw_pod(craft, pod, flame)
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
    canvas.paint(band.rim().minus(band.shifted(0, 1)).union(band.rim().minus(band.shifted(0, -1))),
                 OUTLINE)


def _pod(centre):
    top = int(_wing_top(centre)) - 16
    left, right = centre - POD_HALF_WIDTH, centre + POD_HALF_WIDTH
    pod = _shape((left, top + 4), (left + 3, top), (right - 3, top), (right, top + 4),
                 (right, top + 40), (right - 2, top + 43), (left + 2, top + 43), (left, top + 40))
    flame = _shape((left + 2, top), (centre - 2, top - 8), (centre, top - 14), (centre + 2, top - 8),
                   (right - 2, top))
    return pod, flame


def _draw_pod(canvas, pod, flame):
    canvas.paint(pod.halo(diagonal=False), OUTLINE)
    canvas.paint(pod, POD)
    left = min(x for x, _ in pod.points())
    right = max(x for x, _ in pod.points())
    for x, y in pod.points():
        if x <= left + 2:
            canvas.set(x, y, POD_LIGHT if x == left + 1 else POD)
        elif x >= right - 2:
            canvas.set(x, y, POD_DARK)
    canvas.paint(flame, FLAME)
    core = flame.minus(flame.rim(diagonal=True).grown(1, diagonal=False))
    canvas.paint(core, FLAME_CORE)


def _draw_block(canvas, block):
    canvas.paint(block.halo(diagonal=False), OUTLINE)
    canvas.paint(block, FRAME)
    # Lit from above: a bright top and outer side, a shaded bottom.
    canvas.fill_rect(88, 16, CENTRE - 88, 2, FRAME_LIGHT)
    canvas.fill_rect(88, 16, 2, 74, FRAME_LIGHT)
    canvas.fill_rect(90, 88, CENTRE - 90, 2, FRAME_DARK)
    inner = raster.rectangle(WIDTH, HEIGHT, 94, 22, CENTRE - 94, 62)
    canvas.paint(inner.grown(1, diagonal=False), FRAME_DARK)
    canvas.paint(inner, MOUTH)
    # Two interlocking rows of fangs: three a side above, the lower row half a fang along.
    fang = (CENTRE - 94) / 3
    for index in range(4):
        left = 94 + index * fang
        canvas.paint(_shape((left, 22), (left + fang, 22), (left + fang / 2, 38)).intersect(inner),
                     TOOTH)
        canvas.paint(_shape((left - fang / 2, 84), (left + fang / 2, 84), (left, 68)).intersect(inner),
                     TOOTH)
