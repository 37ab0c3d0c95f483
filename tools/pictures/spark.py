"""The burst shown where a shot hits: a ragged yellow-hot core inside a red flash."""

import math

from canvas import Canvas, hex_colour
from rng import Random
import stars

WIDTH, HEIGHT = 28, 27
SPACE = hex_colour("#1F0060")
CORE = hex_colour("#FFFF00")
RING = hex_colour("#FF0000")
RAYS = 18
EMBERS = [(4, 5), (23, 6), (24, 20), (6, 22), (13, 0)]  # flecks thrown clear of the burst


def _ray_lengths(seed, short, long):
    """Rays of uneven length, mostly alternating long and short, so the burst looks torn."""
    random = Random(seed)
    lengths = []
    for ray in range(RAYS):
        base = long if ray % 2 == 0 else short
        lengths.append(base * (0.75 + 0.45 * random.uniform()))
    return lengths


def _reach(lengths, angle):
    """The burst's radius at `angle`, straight-edged between the ray tips."""
    position = angle / (2 * math.pi) * RAYS
    ray = int(position) % RAYS
    blend = position - int(position)
    return lengths[ray] * (1 - blend) + lengths[(ray + 1) % RAYS] * blend


def draw():
    canvas = Canvas(WIDTH, HEIGHT, SPACE)
    ring = _ray_lengths(seed=7, short=8.0, long=13.0)
    core = _ray_lengths(seed=11, short=4.0, long=7.5)
    centre_x, centre_y = WIDTH / 2, HEIGHT / 2
    for y in range(HEIGHT):
        for x in range(WIDTH):
            dx, dy = x + 0.5 - centre_x, y + 0.5 - centre_y
            angle = math.atan2(dy, dx) % (2 * math.pi)
            distance = math.hypot(dx, dy)
            if distance <= _reach(core, angle):
                canvas.set(x, y, CORE)
            elif distance <= _reach(ring, angle):
                canvas.set(x, y, RING)
    for x, y in EMBERS:
        canvas.set(x, y, RING)
    for x, y in [(1, 1), (25, 2), (3, 24), (26, 23), (0, 20)]:
        canvas.set(x, y, stars.WHITE)
    return canvas
