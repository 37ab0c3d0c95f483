#!/usr/bin/env python3
"""The boss and the stage clear: each click on the boss scores 20, the eleventh in one life
shows the CLEAR banner and stops play, and three seconds later stage 2 begins with the stage
read-out at "2" and bullets that fall faster; "End" from the keyboard then ends the program
with status 0.

Usage: boss_and_stage_clear_test.py PROGRAM ASSETS_FOLDER LABEL_PIXELS"""

import time

from game_view import (BOSS_X, BULLET_FALL_TWIPS, BULLET_X, CLEAR_CORNER, END, GAME_OVER_CORNER,
                       LIVES, SCORE, STAGE, START, Pictures, ReadOuts, bullets_launched_since,
                       centre, fall_rows, find_boss, find_bullets, focus_dots_on, shows_picture)
from game_window import TestFailure, run_game_test, test_main

LIVES_COUNTS = ("3", "2", "1", "0")
# Hits on the boss that stage 1 takes: its life is 10 and the hit that takes it below 0 clears.
HITS_TO_CLEAR = 11
POINTS_A_HIT = 20
# The spawner shows or hides the boss at random every 0.8 s.
BOSS_SHOWS_SECONDS = 30
SHOOTING_SECONDS = 120
HIT_SHOWS_SECONDS = 1.5
STILL_SECONDS = 0.5
SPARK_SECONDS = 0.2  # the spark of a hit is gone by then
CLEAR_SECONDS = 3
# Stage 2 adds 15 twips to each fall.
STAGE_TWO_FALL_TWIPS = BULLET_FALL_TWIPS + 15


def boss_aim(pictures):
    """The window column, inside the boss, furthest from every bullet column: a click there
    can only land on the boss (or on a passing spark)."""
    def room(x):
        return min(min(abs(x - column), abs(x - (column + pictures.bullet.width - 1)))
                   for column in BULLET_X)
    return max(range(BOSS_X, BOSS_X + pictures.boss.width), key=room)


def test(program, assets, label_pixels):
    pictures = Pictures(assets)
    read_outs = ReadOuts(label_pixels)
    aim_x = boss_aim(pictures)
    score = [0]

    def clear_shows(shot):
        return shows_picture(shot, pictures.clear, *CLEAR_CORNER)

    def score_reads(shot, *points):
        """The one of the points that the score read-out shows; fails if none."""
        shown = read_outs.which(shot, SCORE, [str(value) for value in points])
        if shown is None:
            raise TestFailure(f"the score shows none of {points} in {shot.path}")
        return int(shown)

    def make_checks(game):
        def start_plays():
            """a click on "start" begins the game"""
            game.click(*centre(START))
            game.wait_for("the boss", lambda shot: find_boss(shot, pictures) is not None,
                          seconds=BOSS_SHOWS_SECONDS)

        def boss_hits_clear_stage():
            """each hit on the boss scores 20; the 11th in one life shows CLEAR"""
            hits = 0  # in this life
            # Whether every hit of this life is counted in it: a hit just before a look that
            # finds a life gone may have fallen after the boss's life started over.
            certain = True
            hit_since_look = False
            lives = "3"
            deadline = time.monotonic() + SHOOTING_SECONDS
            while time.monotonic() < deadline:
                shot = game.screenshot()
                if clear_shows(shot):
                    if certain and hits < HITS_TO_CLEAR:
                        raise TestFailure(f"CLEAR shows after {hits} hits in {shot.path}")
                    break
                shown = read_outs.which(shot, LIVES, LIVES_COUNTS)
                if shown is None:
                    raise TestFailure(f"the lives read-out shows none of {LIVES_COUNTS} in "
                                      f"{shot.path}")
                if shown != lives:
                    hits, certain, lives = 0, not hit_since_look, shown
                hit_since_look = False
                if shows_picture(shot, pictures.gameover, *GAME_OVER_CORNER):
                    game.click(*centre(START))
                    hits, certain, lives, score[0] = 0, True, "3", 0
                    game.wait_for("a new game", lambda shot: read_outs.shows(shot, LIVES, "3"))
                    continue
                boss = find_boss(shot, pictures)
                if boss is None:
                    time.sleep(0.05)
                    continue
                game.click(aim_x, boss + pictures.boss.height // 2)
                try:
                    after = game.wait_for("the score going up", lambda shot: not read_outs.shows(
                        shot, SCORE, str(score[0])), seconds=HIT_SHOWS_SECONDS)
                except TestFailure:
                    continue  # the boss went away before the click
                score[0] = score_reads(after, score[0] + POINTS_A_HIT)
                hits += 1
                hit_since_look = True
                if certain and hits < HITS_TO_CLEAR and clear_shows(after):
                    raise TestFailure(f"CLEAR shows after {hits} hits in {after.path}")
                if certain and hits == HITS_TO_CLEAR:
                    game.wait_for(f"CLEAR after {hits} hits", clear_shows)
                    break
            else:
                raise TestFailure(f"no CLEAR within {SHOOTING_SECONDS} s")
            print(f"CLEAR with the score at {score[0]}")

        def clear_stands_still():
            """with CLEAR on show the score holds its points, the stage is "1", nothing moves"""
            time.sleep(SPARK_SECONDS)
            first = game.wait_for("CLEAR", clear_shows)
            read_outs.expect(first, [(SCORE, str(score[0])), (STAGE, "1")])
            time.sleep(STILL_SECONDS)
            second = game.screenshot()
            if not clear_shows(second):
                print("CLEAR went before a second look: too slow a machine to tell if play stood")
            elif first.pixels != second.pixels:
                raise TestFailure(f"{first.path} and {second.path} differ")

        def stage_two_begins():
            """three seconds on, CLEAR goes, the stage reads "2" and the bullets are gone"""
            last_look = [time.monotonic()]  # when the last look in stage 1 began

            def stage_two(shot):
                if not read_outs.shows(shot, STAGE, "2"):
                    last_look[0] = shot.started
                    return False
                return True

            shot = game.wait_for("stage 2", stage_two, seconds=CLEAR_SECONDS + 10)
            if clear_shows(shot):
                raise TestFailure(f"CLEAR still shows in stage 2 in {shot.path}")
            read_outs.expect(shot, [(SCORE, str(score[0]))])
            bullets_launched_since(shot, pictures, last_look[0], STAGE_TWO_FALL_TWIPS)

        def stage_two_bullets_fall_faster():
            """stage 2 bullets fall 65 twips a tick: rows that falls of 50 never reach"""
            faster, slower = fall_rows(STAGE_TWO_FALL_TWIPS), fall_rows(BULLET_FALL_TWIPS)

            def only_faster_rows(shot):
                rows = find_bullets(shot, pictures)
                wrong = {slot: row for slot, row in rows.items() if row not in faster}
                if wrong:
                    raise TestFailure(f"bullets {wrong} show at rows where falls of "
                                      f"{STAGE_TWO_FALL_TWIPS} twips never bring them, in "
                                      f"{shot.path}")
                return any(row not in slower for row in rows.values())

            game.wait_for("a bullet where only the faster fall brings it", only_faster_rows,
                          seconds=30)

        def enter_on_end_ends():
            """Tab to "End" and Enter on it end the program with status 0"""
            # The clicks in the play area gave it the focus.
            for button in (START, END):
                game.press_keys("Tab")
                game.wait_for("the focus moving on", lambda shot: focus_dots_on(shot, button))
            game.press_keys("Return")
            game.expect_exit_status_zero()

        return [start_plays, boss_hits_clear_stage, clear_stands_still, stage_two_begins,
                stage_two_bullets_fall_faster, enter_on_end_ends]

    return run_game_test(program, make_checks)


if __name__ == "__main__":
    test_main(__doc__, test)
