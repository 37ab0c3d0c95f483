#!/usr/bin/env python3
"""Draws every built-in picture of the game into the given folder (normally assets/).

Run by hand after changing a drawing; the build embeds the committed files, not this output.
Usage: make_pictures.py OUTPUT_FOLDER [FILE_NAME...]
"""

import pathlib
import sys

import bmpfile
import icofile
import banners
import boss
import bullet
import fighter
import icon
import spark
import starfield

PICTURES = {
    "blipfront.ico": (icon.draw, icofile.encode),
    "starfield.bmp": (starfield.draw, bmpfile.encode),
    "spark.bmp": (spark.draw, bmpfile.encode),
    "gameover.bmp": (banners.draw_game_over, bmpfile.encode),
    "clear.bmp": (banners.draw_clear, bmpfile.encode),
    "bullet.bmp": (bullet.draw, bmpfile.encode),
    "fighter.bmp": (fighter.draw, bmpfile.encode),
    "boss.bmp": (boss.draw, bmpfile.encode),
}


def main(arguments):
    if not arguments:
        print(__doc__, file=sys.stderr)
        return 2
    folder = pathlib.Path(arguments[0])
    names = arguments[1:] or list(PICTURES)
    for name in names:
        draw, encode = PICTURES[name]
        (folder / name).write_bytes(encode(draw()))
        print(f"wrote {folder / name}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
