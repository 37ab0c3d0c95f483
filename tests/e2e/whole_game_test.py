#!/usr/bin/env python3
"""A whole game left alone after "start": bullets reach the fighter, sparks flicker over it,
the lives read-out counts down and each lost life starts the stage over, until the GAME OVER
banner shows and everything stands still; then "start" begins a new game and "End" ends the
program with status 0.

Usage: whole_game_test.py PROGRAM ASSETS_FOLDER LABEL_PIXELS"""

import time

from game_view import (END, FIGHTER_SPARKS_AREA, FIGHTER_START_COLUMN, LIVES, LIVES_COUNTS,
                       SCORE, STAGE, START, Pictures, ReadOuts, bullets_launched_since, centre,
                       find_fighter, find_spark_near, game_over_shows)
from game_window import TestFailure, run_game_test, same_pixels, test_main

# Left alone, the game is over in well under a minute; a slow machine may take longer.
GAME_SECONDS = 180
STILL_SECONDS = 1.5


def test(program, assets, label_pixels):
    pictures = Pictures(assets)
    read_outs = ReadOuts(label_pixels)

    def make_checks(game):
        def start_plays():
            """a click on "start" sets the fighter off"""
            game.click(*centre(START))
            game.wait_for("the fighter away from its start", lambda shot: find_fighter(
                shot, pictures) not in (None, FIGHTER_START_COLUMN))

        def lives_run_out():
            """lives go one by one, sparks over the fighter, the stage anew, until GAME OVER"""
            counts = ["3"]
            sparks = []
            last_look = [time.monotonic()]  # when the last look began

            def look(shot):
                count = read_outs.which(shot, LIVES, LIVES_COUNTS)
                if count is None or LIVES_COUNTS.index(count) < LIVES_COUNTS.index(counts[-1]):
                    raise TestFailure(f"after {counts} the lives read-out shows none of "
                                      f"{LIVES_COUNTS[LIVES_COUNTS.index(counts[-1]):]} in "
                                      f"{shot.path}")
                if count != counts[-1]:
                    counts.append(count)
                    if count != "0":
                        bullets_launched_since(shot, pictures, last_look[0])
                read_outs.expect(shot, [(SCORE, "0"), (STAGE, "1")])
                spark = find_spark_near(shot, pictures, FIGHTER_SPARKS_AREA)
                if spark:
                    sparks.append(spark)
                last_look[0] = shot.started
                return game_over_shows(shot, pictures)

            try:
                game.wait_for("GAME OVER", look, seconds=GAME_SECONDS)
            except TestFailure as failure:
                raise TestFailure(f"{failure}; the lives read-out went {counts}")
            if counts != list(LIVES_COUNTS):
                raise TestFailure(f"the lives read-out went {counts}")
            if not sparks:
                raise TestFailure("no spark showed over the fighter")
            print(f"sparks seen over the fighter at {sparks}")

        def game_over_stands_still():
            """with GAME OVER on show the read-outs say "0", "1", "0" and nothing moves"""
            # The last tick of the destruction may have shown a spark, which goes on its own.
            first = game.wait_for("GAME OVER without a spark", lambda shot: game_over_shows(
                shot, pictures) and find_spark_near(shot, pictures, FIGHTER_SPARKS_AREA) is None)
            read_outs.expect(first, [(SCORE, "0"), (STAGE, "1"), (LIVES, "0")])
            time.sleep(STILL_SECONDS)
            same_pixels(first, game.screenshot())

        def start_begins_new_game():
            """"start" takes GAME OVER away, shows "0", "1", "3" and play runs again"""
            clicked = time.monotonic()
            game.click(*centre(START))
            shot = game.wait_for("a new game", lambda shot: not game_over_shows(shot, pictures))
            read_outs.expect(shot, [(SCORE, "0"), (STAGE, "1"), (LIVES, "3")])
            bullets_launched_since(shot, pictures, clicked)
            first = find_fighter(game.wait_for("the fighter whole", lambda shot: find_fighter(
                shot, pictures) is not None), pictures)
            game.wait_for(f"the fighter away from column {first}",
                          lambda shot: find_fighter(shot, pictures) not in (None, first))

        def end_ends():
            """a click on "End" ends the program with status 0"""
            game.click(*centre(END))
            game.expect_exit_status_zero()

        return [start_plays, lives_run_out, game_over_stands_still, start_begins_new_game,
                end_ends]

    return run_game_test(program, make_checks)


if __name__ == "__main__":
    test_main(__doc__, test)
