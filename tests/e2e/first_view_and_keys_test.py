#!/usr/bin/env python3
"""The game as it first shows, and worked from the keyboard alone: the play area holds only
the starfield and the fighter at its place, the labels show their titles and "0", "1", "3";
Tab walks the focus play area, "start", "End", play area; Space and Enter on the play area do
nothing, Enter on "start" starts the game, Space on "End" ends the program with status 0.

Usage: first_view_and_keys_test.py PROGRAM ASSETS_FOLDER LABEL_PIXELS"""

from game_view import (END, FIGHTER_ROW, FIGHTER_START_COLUMN, LIVES, LIVES_TITLE, SCORE,
                       SCORE_TITLE, STAGE, STAGE_TITLE, START, Pictures, ReadOuts,
                       all_input_taken, field_difference, find_fighter, focus_dots_on)
from game_window import TestFailure, run_game_test, same_pixels, test_main


def test(program, assets, label_pixels):
    pictures = Pictures(assets)
    read_outs = ReadOuts(label_pixels)
    first_field = [(pictures.fighter, FIGHTER_START_COLUMN, FIGHTER_ROW)]

    def focus_on(*where):
        """A test of a screenshot: the focus rectangle on just the given buttons."""
        return lambda shot: all(focus_dots_on(shot, button) == (button in where)
                                for button in (START, END))

    def make_checks(game):
        def field_first_look():
            """the play area shows the starfield and the fighter at its start, nothing else"""
            looks = []
            try:
                game.wait_for("the first look", lambda shot: looks.append(shot) or
                              field_difference(shot, pictures, first_field) is None)
            except TestFailure:
                raise TestFailure(field_difference(looks[-1], pictures, first_field))

        def labels_first_look():
            """the labels show "Score" "0", "Stage" "1", "Left" "3\""""
            read_outs.expect(game.screenshot(), [
                (SCORE_TITLE, "Score"), (SCORE, "0"), (STAGE_TITLE, "Stage"), (STAGE, "1"),
                (LIVES_TITLE, "Left"), (LIVES, "3")])

        def focus_starts_on_field():
            """the window first shows with the focus on the play area, on neither button"""
            game.wait_for("no focus rectangle", focus_on())

        def keys_on_field_do_nothing():
            """Space and Enter with the focus on the play area change nothing"""
            before = game.screenshot()
            game.press_keys("space", "Return", "KP_Enter")
            after = all_input_taken(game)
            same_pixels(before, after)
            difference = field_difference(after, pictures, first_field)
            if difference:
                raise TestFailure(difference)

        def tab_walks_focus():
            """Tab moves the focus to "start", "End", the play area and "start" again"""
            for where in [(START,), (END,), (), (START,)]:
                game.press_keys("Tab")
                names = " and ".join("start" if button == START else "End" for button in where)
                game.wait_for(f"the focus rectangle on {names or 'neither button'}",
                              focus_on(*where))

        def enter_on_start_plays():
            """Enter on the focused "start" starts the game: the fighter sets off"""
            game.press_keys("Return")
            game.wait_for("the play area changing from its first look",
                          lambda shot: field_difference(shot, pictures, first_field) is not None)
            game.wait_for("the fighter away from its start", lambda shot: find_fighter(
                shot, pictures) not in (None, FIGHTER_START_COLUMN))

        def space_on_end_ends():
            """Tab to "End" and Space on it end the program with status 0"""
            game.press_keys("Tab")
            game.wait_for("the focus rectangle on End", focus_on(END))
            game.press_keys("space")
            game.expect_exit_status_zero()

        return [field_first_look, labels_first_look, focus_starts_on_field,
                keys_on_field_do_nothing, tab_walks_focus, enter_on_start_plays,
                space_on_end_ends]

    return run_game_test(program, make_checks)


if __name__ == "__main__":
    test_main(__doc__, test)
