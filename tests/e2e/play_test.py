#!/usr/bin/env python3
"""Plays the real program in a virtual X display: its window, its first look, a click on
"start", resizing, the keyboard, and "End" from the keyboard, which must end it with status 0.

Usage: play_test.py PROGRAM STARFIELD_BMP"""

from colours import BACK, BUTTON_FACE, DARK_SHADOW, HIGHLIGHT, SHADOW
from game_view import END, FIELD_INNER, LIVES, STAGE, START, all_input_taken, focus_dots_on
from game_window import Screenshot, TestFailure, run_game_test, same_pixels, test_main

NO_CONTROL = (400, 330)
# Rows of the field where nothing shows before the first "start".
EMPTY_ROWS = 300


def wrong_pixels(shot, expected):
    return [f"({x},{y}) is {shot.pixel(x, y)}, not {colour}"
            for (x, y), colour in expected.items() if shot.pixel(x, y) != colour]


def expect_pixels(shot, expected):
    wrong = wrong_pixels(shot, expected)
    if wrong:
        raise TestFailure("; ".join(wrong) + f" in {shot.path}")


def field_shows_picture(shot, picture):
    left, top, width, _ = FIELD_INNER
    return all(shot.pixel(left + x, top + y) == picture.pixel(x, y)
               for y in range(EMPTY_ROWS) for x in range(width))


def test(program, starfield_path):
    starfield = Screenshot(starfield_path)
    first_look = {
        (4, 4): BACK,
        (8, 8): SHADOW, (9, 9): DARK_SHADOW, (360, 480): HIGHLIGHT, (359, 479): BUTTON_FACE,
        STAGE[1]: BUTTON_FACE, LIVES[1]: BUTTON_FACE,
        (START[0], START[1]): HIGHLIGHT, (START[0] + 48, START[1] + 32): DARK_SHADOW,
        (435, 484): BACK,
    }
    return run_game_test(program, lambda game: make_checks(game, starfield, first_look))


def make_checks(game, starfield, first_look):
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
        same_pixels(before, all_input_taken(game))

    def start_plays():
        """a click on "start" takes the focus and the field comes to life"""
        game.click(START[0] + 24, START[1] + 16)
        game.wait_for("the focus rectangle on start", lambda shot: focus_dots_on(shot, START))
        game.wait_for("something moving in the field",
                      lambda shot: not field_shows_picture(shot, starfield))

    def drawn_at_size(width, height, expected):
        """Resizes the window and waits for it to show the expected pixels, as it does once
        it has drawn itself at the new size; fails naming those that the last look lacks."""
        game.resize(width, height)
        looks = []

        def drawn(shot):
            looks.append(shot)
            return (shot.width, shot.height) == (width, height) and not wrong_pixels(
                shot, expected)

        try:
            game.wait_for(f"the window drawn at {width} x {height}", drawn)
        except TestFailure as failure:
            raise TestFailure(f"{failure}: {'; '.join(wrong_pixels(looks[-1], expected))}")

    def resizing_keeps_controls_in_place():
        """resizing shows the back colour where the window grew and keeps every control"""
        drawn_at_size(600, 560, {(550, 520): BACK, (8, 8): SHADOW,
                                 (START[0], START[1]): HIGHLIGHT})
        drawn_at_size(300, 250, {(8, 8): SHADOW, (9, 9): DARK_SHADOW})
        drawn_at_size(436, 485, {})

    def tab_moves_focus():
        """Tab moves the focus from "start" to "End\""""
        game.press_keys("Tab")
        game.wait_for("the focus rectangle on End", lambda shot: focus_dots_on(shot, END)
                      and not focus_dots_on(shot, START))

    def space_on_end_ends():
        """Space on the focused "End" ends the program with status 0"""
        game.press_keys("space")
        game.expect_exit_status_zero()

    return [inner_size, window_icon, first_look_drawn, starfield_at_inner_corner,
            clicks_outside_controls_do_nothing, start_plays, resizing_keeps_controls_in_place,
            tab_moves_focus, space_on_end_ends]


if __name__ == "__main__":
    test_main(__doc__, test)
