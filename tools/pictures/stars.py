"""White star pixels strewn in uneven clouds, shared by the starfield and the sprite backgrounds."""

from rng import Random

WHITE = (0xFF, 0xFF, 0xFF)


def _smooth(t):
    return t * t * (3.0 - 2.0 * t)


class Clouds:
    """Smooth value noise in [0, 1]: two octaves over a coarse grid of random heights."""

    def __init__(self, width, height, cell, seed):
        self.layers = []
        random = Random(seed)
        for octave_cell, weight in ((cell, 0.65), (cell / 2.5, 0.35)):
            columns = int(width / octave_cell) + 2
            rows = int(height / octave_cell) + 2
            grid = [[random.uniform() for _ in range(columns)] for _ in range(rows)]
            self.layers.append((octave_cell, weight, grid))

    def at(self, x, y):
        total = 0.0
        for cell, weight, grid in self.layers:
            gx, gy = x / cell, y / cell
            ix, iy = int(gx), int(gy)
            tx, ty = _smooth(gx - ix), _smooth(gy - iy)
            top = grid[iy][ix] * (1 - tx) + grid[iy][ix + 1] * tx
            bottom = grid[iy + 1][ix] * (1 - tx) + grid[iy + 1][ix + 1] * tx
            total += weight * (top * (1 - ty) + bottom * ty)
        return total


def strew(canvas, density, seed, region=None, cell=40.0, contrast=2.0, measured=None):
    """Turns about `density` of the pixels in `region` white, denser where the clouds are thick.

    region is (x, y, w, h), the whole canvas by default. The density holds on average over
    `measured`, a (w, h) part at the region's top-left corner (the whole region by default), so
    the part a player sees can be held to it exactly rather than the whole.
    """
    left, top, width, height = region or (0, 0, canvas.width, canvas.height)
    clouds = Clouds(width, height, cell, seed)
    weights = [[clouds.at(x, y) ** contrast for x in range(width)] for y in range(height)]
    measured_width, measured_height = measured or (width, height)
    measured_sum = sum(sum(row[:measured_width]) for row in weights[:measured_height])
    mean = measured_sum / (measured_width * measured_height)
    scale = density / mean
    random = Random(seed + 1)
    for y in range(height):
        for x in range(width):
            chance = min(0.9, weights[y][x] * scale)
            if random.uniform() < chance:
                canvas.set(left + x, top + y, WHITE)
