"""Boolean pixel masks and polygon filling, the building blocks every picture is drawn from."""

import math


class Mask:
    """A width x height grid of on/off pixels."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.bits = bytearray(width * height)

    def __contains__(self, point):
        x, y = point
        return 0 <= x < self.width and 0 <= y < self.height and self.bits[y * self.width + x] != 0

    def set(self, x, y):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.bits[y * self.width + x] = 1

    def points(self):
        for y in range(self.height):
            row = y * self.width
            for x in range(self.width):
                if self.bits[row + x]:
                    yield x, y

    def copy(self):
        result = Mask(self.width, self.height)
        result.bits[:] = self.bits
        return result

    def union(self, other):
        return self._combined(other, lambda mine, theirs: mine or theirs)

    def minus(self, other):
        return self._combined(other, lambda mine, theirs: mine and not theirs)

    def intersect(self, other):
        return self._combined(other, lambda mine, theirs: mine and theirs)

    def _combined(self, other, keep):
        result = Mask(self.width, self.height)
        result.bits[:] = bytes(1 if keep(a, b) else 0 for a, b in zip(self.bits, other.bits))
        return result

    def shifted(self, dx, dy):
        result = Mask(self.width, self.height)
        for x, y in self.points():
            result.set(x + dx, y + dy)
        return result

    def grown(self, radius=1, diagonal=True):
        """Every pixel within `radius` steps of the mask (square steps when diagonal)."""
        result = self.copy()
        for _ in range(radius):
            source = result.copy()
            for x, y in source.points():
                for dx, dy in _neighbours(diagonal):
                    result.set(x + dx, y + dy)
        return result

    def rim(self, diagonal=False):
        """The pixels of the mask that touch a pixel outside it: its own one-pixel border."""
        result = Mask(self.width, self.height)
        for x, y in self.points():
            for dx, dy in _neighbours(diagonal):
                if (x + dx, y + dy) not in self:
                    result.set(x, y)
                    break
        return result

    def mirror_left_half(self):
        """Copies the left half onto the right, flipped."""
        result = self.copy()
        for y in range(self.height):
            for x in range(self.width // 2):
                result.bits[y * self.width + self.width - 1 - x] = self.bits[y * self.width + x]
        return result

    def halo(self, diagonal=True):
        """The pixels just outside the mask: a one-pixel outline around it."""
        return self.grown(1, diagonal).minus(self)


def _neighbours(diagonal):
    straight = [(1, 0), (-1, 0), (0, 1), (0, -1)]
    if not diagonal:
        return straight
    return straight + [(1, 1), (1, -1), (-1, 1), (-1, -1)]


def polygon(width, height, *contours):
    """Fills the contours with the even-odd rule, sampling each pixel at its centre.

    Several contours make holes where they overlap, which is how letters get their counters.
    """
    mask = Mask(width, height)
    edges = []
    for contour in contours:
        for i, start in enumerate(contour):
            end = contour[(i + 1) % len(contour)]
            if start[1] != end[1]:
                edges.append((start, end))
    for y in range(height):
        centre = y + 0.5
        crossings = []
        for (x0, y0), (x1, y1) in edges:
            if (y0 <= centre < y1) or (y1 <= centre < y0):
                crossings.append(x0 + (centre - y0) * (x1 - x0) / (y1 - y0))
        crossings.sort()
        for left, right in zip(crossings[0::2], crossings[1::2]):
            # Pixel x is inside when left <= x + 0.5 < right.
            for x in range(max(0, math.ceil(left - 0.5)), min(width, math.ceil(right - 0.5))):
                mask.set(x, y)
    return mask


def rectangle(width, height, x, y, w, h):
    mask = Mask(width, height)
    for row in range(y, y + h):
        for column in range(x, x + w):
            mask.set(column, row)
    return mask

