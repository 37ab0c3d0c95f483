"""An RGB picture being drawn, and the pixel-map stamping used for hand-placed detail."""


def hex_colour(text):
    """'#FF0080' -> (255, 0, 128)."""
    value = int(text.lstrip("#"), 16)
    return (value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF


class Canvas:
    def __init__(self, width, height, background):
        self.width = width
        self.height = height
        self.pixels = [background] * (width * height)

    def get(self, x, y):
        return self.pixels[y * self.width + x]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y * self.width + x] = colour

    def paint(self, mask, colour):
        for x, y in mask.points():
            self.set(x, y, colour)

    def fill_rect(self, x, y, w, h, colour):
        for row in range(y, y + h):
            for column in range(x, x + w):
                self.set(column, row, colour)

    def stamp(self, rows, legend, left=0, top=0):
        """Draws a pixel map: one string per row, each character looked up in `legend`.

        Characters missing from the legend leave the pixel as it was.
        """
        for dy, row in enumerate(rows):
            for dx, key in enumerate(row):
                if key in legend:
                    self.set(left + dx, top + dy, legend[key])

    def mirror_left_half(self):
        """Copies the left half onto the right, flipped, so symmetric craft stay exactly so."""
        for y in range(self.height):
            for x in range(self.width // 2):
                self.set(self.width - 1 - x, y, self.get(x, y))

    def overlay(self, other, mask):
        """Takes the pixels of `other` wherever the mask is set."""
        for x, y in mask.points():
            self.set(x, y, other.get(x, y))

    def rows(self):
        for y in range(self.height):
            yield self.pixels[y * self.width : (y + 1) * self.width]
