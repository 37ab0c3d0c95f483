"""Chunky block capitals for the banners, drawn as polygons so any size stays crisp.

Each glyph is a function of its box (width w, height h), its stroke thickness t and the size c of
the cut corners; it returns contours in the box's own coordinates, filled even-odd.
"""

import raster


def _octagon(left, top, right, bottom, cut):
    return [
        (left + cut, top),
        (right - cut, top),
        (right, top + cut),
        (right, bottom - cut),
        (right - cut, bottom),
        (left + cut, bottom),
        (left, bottom - cut),
        (left, top + cut),
    ]


def _bar(h, t, centre=0.5):
    """Top and bottom of the middle bar, whose middle sits at `centre` of the height."""
    top = h * centre - t / 2
    return top, top + t


def glyph_a(w, h, t, c):
    bar_top, bar_bottom = _bar(h, t, centre=0.56)  # a low bar keeps the counter open
    outer = [(c, 0), (w - c, 0), (w, c), (w, h), (w - t, h), (w - t, bar_bottom),
             (t, bar_bottom), (t, h), (0, h), (0, c)]
    counter = [(t + c / 2, t), (w - t - c / 2, t), (w - t, t + c / 2), (w - t, bar_top),
               (t, bar_top), (t, t + c / 2)]
    return [outer, counter]


def glyph_c(w, h, t, c):
    inner = c / 2
    return [[(c, 0), (w, 0), (w, t), (t + inner, t), (t, t + inner), (t, h - t - inner),
             (t + inner, h - t), (w, h - t), (w, h), (c, h), (0, h - c), (0, c)]]


def glyph_e(w, h, t, c):
    bar_top, bar_bottom = _bar(h, t)
    short = w * 0.18  # a shorter middle arm reads as E at a glance
    return [[(0, 0), (w, 0), (w, t), (t, t), (t, bar_top), (w - short, bar_top),
             (w - short, bar_bottom), (t, bar_bottom), (t, h - t), (w, h - t), (w, h), (0, h)]]


def glyph_g(w, h, t, c):
    inner = c / 2
    bar_top, bar_bottom = _bar(h, t)
    tongue = w * 0.48
    return [[(c, 0), (w, 0), (w, t), (t + inner, t), (t, t + inner), (t, h - t - inner),
             (t + inner, h - t), (w - t, h - t), (w - t, bar_bottom), (tongue, bar_bottom),
             (tongue, bar_top), (w, bar_top), (w, h - c), (w - c, h), (c, h), (0, h - c), (0, c)]]


def glyph_l(w, h, t, c):
    return [[(0, 0), (t, 0), (t, h - t), (w, h - t), (w, h), (0, h)]]


def glyph_m(w, h, t, c):
    middle = w / 2
    notch = h * 0.42  # how far down the V between the legs reaches
    return [[(0, 0), (t, 0), (middle, notch), (w - t, 0), (w, 0), (w, h), (w - t, h),
             (w - t, t * 1.6), (middle, notch + t * 1.3), (t, t * 1.6), (t, h), (0, h)]]


def glyph_o(w, h, t, c):
    return [_octagon(0, 0, w, h, c), _octagon(t, t, w - t, h - t, c / 2)]


def glyph_r(w, h, t, c):
    bar_top, bar_bottom = _bar(h, t)
    leg = t * 1.1
    lean = c  # the leg leans out from under the bowl to the bottom corner
    return [
        [(0, 0), (w - c, 0), (w, c), (w, bar_bottom - c), (w - c, bar_bottom), (w, h),
         (w - leg, h), (w - leg - lean, bar_bottom), (t, bar_bottom), (t, h), (0, h)],
        [(t, t), (w - t - c / 2, t), (w - t, t + c / 2), (w - t, bar_top), (t, bar_top)],
    ]


def glyph_v(w, h, t, c):
    middle = w / 2
    bend = h * 0.5  # where the upright strokes start leaning in
    foot = t * 0.75
    return [[(0, 0), (t, 0), (t, bend), (middle, h - t * 1.25), (w - t, bend), (w - t, 0),
             (w, 0), (w, bend + t * 0.3), (middle + foot, h), (middle - foot, h),
             (0, bend + t * 0.3)]]


GLYPHS = {
    "A": glyph_a,
    "C": glyph_c,
    "E": glyph_e,
    "G": glyph_g,
    "L": glyph_l,
    "M": glyph_m,
    "O": glyph_o,
    "R": glyph_r,
    "V": glyph_v,
}


def word_mask(width, height, word, left, top, letter_width, letter_height, gap, stroke, cut):
    """The pixels of `word` set in a row starting at (left, top)."""
    contours = []
    for index, letter in enumerate(word):
        x0 = left + index * (letter_width + gap)
        for contour in GLYPHS[letter](letter_width, letter_height, stroke, cut):
            contours.append([(x0 + x, top + y) for x, y in contour])
    return raster.polygon(width, height, *contours)
