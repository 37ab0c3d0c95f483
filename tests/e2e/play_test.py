#!/usr/bin/env python3
"""Plays the real program in a virtual X display: its window, its first look, a click on
"start", resizing, the keyboard, and "End" from the keyboard, which must end it with status 0.

Usage: play_test.py PROGRAM STARFIELD_BMP"""

import sys
import time

from colours import BACK, BUTTON_FACE, DARK_SHADOW, HIGHLIGHT, SHADOW
from game_view import focus_dots_on
from game_window import GameWindow, Screenshot, TestFailure, run_checks

# Window pixels of the design: the field's frame and inner area, two read-outs, two buttons.
FIELD_INNER = (10, 10, 349, 469)
START = (376, 408, 49, 33)
END = (376, 448, 49, 33)
STAGE_READ_OUT_CORNER = (384, 160)
LIVES_READ_OUT_CORNER = (392, 232)
NO_CONTROL = (400, 330)
# Rows of the field where nothing shows before the first "start".
EMPTY_ROWS = 300


def expect_pixels(shot, expected):
    wrong = [f"({x},{y}) is {shot.pixel(x, y)}, not {colour}"
             for (x, y), colour in expected.items() if shot.pixel(x, y) != colour]
    if wrong:
        raise TestFailure("; ".join(wrong) + f" in {shot.path}")


def field_shows_picture(shot, picture):
    left, top, width, _ = FIELD_INNER
    return all(shot.pixel(left + x, top + y) == picture.pixel(x, y)
               for y in range(EMPTY_ROWS) for x in range(width))


def main(program, starfield_path):
    starfield = Screenshot(starfield_path)
    game = GameWindow(program, "Blipfront")
    first_look = {
        (4, 4): BACK,
        (8, 8): SHADOW, (9, 9): DARK_SHADOW, (360, 480): HIGHLIGHT, (359, 479): BUTTON_FACE,
        STAGE_READ_OUT_CORNER: BUTTON_FACE, LIVES_READ_OUT_CORNER: BUTTON_FACE,
        (START[0], START[1]): HIGHLIGHT, (START[0] + 48, START[1] + 32): DARK_SHADOW,
        (435, 484): BACK,
    }

    def inner_size():
        """the window's inner area is 436 x 485 pixels"""
        size = game.inner_size()
        if size != (436, 485):
            raise TestFailure(f"it is {size[0]} x {size[1]}")

    def window_icon():
        """the window carries the 32 x 32 program icon"""
        size = game.icon_size()
        if size != (32, 32):
            raise TestFailure(f"its icon is {size}")

    def first_look_drawn():
        """the window shows the sunken field, the grey panel, the read-outs and raised buttons"""
        shot = game.wait_for("the field's frame", lambda shot: shot.pixel(8, 8) == SHADOW)
        expect_pixels(shot, first_look)

    def starfield_at_inner_corner():
        """the starfield is drawn at its natural size from the field's inner corner"""
        if not field_shows_picture(game.screenshot(), starfield):
            raise TestFailure("the field's top rows are not the starfield's")

    def clicks_outside_controls_do_nothing():
        """clicks outside every control and on the idle field change nothing"""
        before = game.screenshot()
        game.click(*NO_CONTROL)
        game.click(200, 100)
        time.sleep(0.5)
        after = game.screenshot()
        if game.process.poll() is not None:
            raise TestFailure(f"the program ended with status {game.process.returncode}")
        if before.pixels != after.pixels:
            raise TestFailure(f"{before.path} and {after.path} differ")

    def start_plays():
        """a click on "start" takes the focus and the field comes to life"""
        game.click(START[0] + 24, START[1] + 16)
        game.wait_for("the focus rectangle on start", lambda shot: focus_dots_on(shot, START))
        game.wait_for("something moving in the field",
                      lambda shot: not field_shows_picture(shot, starfield))

    def resizing_keeps_controls_in_place():
        """resizing shows the back colour where the window grew and keeps every control"""
        game.resize(600, 560)
        grown = game.wait_for("the grown window", lambda shot: shot.width == 600)
        expect_pixels(grown, {(550, 520): BACK, (8, 8): SHADOW, (START[0], START[1]): HIGHLIGHT})
        game.resize(300, 250)
        shrunk = game.wait_for("the shrunk window", lambda shot: shot.width == 300)
        expect_pixels(shrunk, {(8, 8): SHADOW, (9, 9): DARK_SHADOW})
        game.resize(436, 485)
        game.wait_for("the window at its design size", lambda shot: shot.width == 436)

    def tab_moves_focus():
        """Tab moves the focus from "start" to "End\""""
        game.press_keys("Tab")
        game.wait_for("the focus rectangle on End", lambda shot: focus_dots_on(shot, END)
                      and not focus_dots_on(shot, START))

    def space_on_end_ends():
        """Space on the focused "End" ends the program with status 0"""
        game.press_keys("space")
        status = game.exit_status()
        if status != 0:
            raise TestFailure(f"exit status {status}")

    status = 1
    try:
        status = run_checks([
            inner_size, window_icon, first_look_drawn, starfield_at_inner_corner,
            clicks_outside_controls_do_nothing, start_plays, resizing_keeps_controls_in_place,
            tab_moves_focus, space_on_end_ends,
        ])
        return status
    finally:
        game.stop(keep_files=status != 0)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        sys.exit(main(sys.argv[1], sys.argv[2]))
    except TestFailure as failure:
        sys.exit(f"FAILED: {failure}")
