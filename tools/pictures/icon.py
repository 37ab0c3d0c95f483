"""The window icon: the player's jet again, redrawn pixel by pixel in the 16 standard colours."""

from canvas import Canvas
from icofile import STANDARD_PALETTE

SIZE = 32
NAVY = STANDARD_PALETTE[4]

LEGEND = {
    ".": NAVY,
    "K": STANDARD_PALETTE[0],  # black outline
    "O": STANDARD_PALETTE[3],  # olive engine
    "T": STANDARD_PALETTE[6],  # teal trim
    "S": STANDARD_PALETTE[7],  # silver body
    "G": STANDARD_PALETTE[8],  # grey wings
    "R": STANDARD_PALETTE[9],  # red flame
    "Y": STANDARD_PALETTE[11],  # yellow flame core
    "C": STANDARD_PALETTE[14],  # cyan canopy
    "W": STANDARD_PALETTE[15],  # white gun barrel
}

# The left half; the right half mirrors it.
LEFT_HALF = [
    "................",
    "...............K",
    "..............KS",
    "..........K...KS",
    ".........KWK.KSS",
    ".........KWK.KSC",
    ".........KWKKSCC",
    ".........KWKKSCC",
    ".........KWKKSCC",
    ".........KWKKSCC",
    ".........KWKKSCC",
    "........KGGGKSCC",
    ".......KTGGGGSSC",
    "......KTGGGGGSSS",
    ".....KTGGGGGSSSS",
    "....KTGGGGGGSSSS",
    "...KTGGGGGGGSSSS",
    "..KTGGGGGGGGSSSS",
    ".KTGGGGGGGGGSSSS",
    "KTGGGGGGGGGKOOOO",
    "KTGGGGGGGGGKOOOO",
    "KGGGGGGGGGGKOKOO",
    "KTTTTTTTTTTKOOOO",
    ".KKKKKKKKKGKOKOO",
    "......KKGGGKOOOO",
    ".....KGGGGGKOKOO",
    ".....KTTTTTKKKKK",
    "......KKKKKKTTTK",
    "............RYR.",
    "............RYR.",
    ".............R..",
    "................",
]

STARS = [(3, 5), (28, 12), (25, 29)]


def draw():
    canvas = Canvas(SIZE, SIZE, NAVY)
    canvas.stamp(LEFT_HALF, LEGEND)
    canvas.mirror_left_half()
    for x, y in STARS:
        canvas.set(x, y, STANDARD_PALETTE[15])
    return canvas
