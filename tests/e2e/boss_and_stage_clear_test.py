#!/usr/bin/env python3
"""The boss and the stage clear: each click on the boss scores 20, the eleventh in one life
shows the CLEAR banner and stops play, and three seconds later stage 2 begins with the stage
read-out at "2" and bullets that fall faster; "End" from the keyboard then ends the program
with status 0.

Bullets reach the fighter while the test shoots. A life lost takes the hits of that life with
it, and a clear made while the fighter is being destroyed is lost when the destruction ends,
as the game has it: the test then shoots on, in a new game when the last life went.

Usage: boss_and_stage_clear_test.py PROGRAM ASSETS_FOLDER LABEL_PIXELS"""

import time

from game_view import (BOSS_SPARKS_AREA, BOSS_X, BULLET_FALL_TWIPS, END, LIVES, LIVES_COUNTS,
                       SCORE, STAGE, START, Pictures, ReadOuts, boss_runs_clear_of_bullets,
                       bullets_launched_since, centre, clear_shows, click_taken, fall_rows,
                       find_boss, find_bullets, find_spark_near, focus_dots_on, game_over_shows,
                       look_with_focus_on_start)
from game_window import (LOOK_INTERVAL_SECONDS, TestFailure, run_game_test, same_pixels,
                         test_main)

# Hits on the boss that stage 1 takes: its life is 10 and the hit that takes it below 0 clears.
HITS_TO_CLEAR = 11
POINTS_A_HIT = 20
# Lost lives and lost clears make the test start over; a clear that holds comes in well
# under a minute.
SHOOTING_SECONDS = 300
STILL_SECONDS = 0.5
# Stage 2 adds 15 twips to each fall.
STAGE_TWO_FALL_TWIPS = BULLET_FALL_TWIPS + 15


def boss_aim(pictures):
    """The window column in the middle of the widest run of the boss's columns that no bullet
    column crosses: a click there can only land on the boss (or on a spark in front of it)."""
    first, width = max(boss_runs_clear_of_bullets(pictures), key=lambda run: run[1])
    return BOSS_X + first + width // 2


class Tally:
    """What the test knows of the game it plays: the score, the lives left, and the hits on
    the boss in the present life, as the fewest and the most there can be: a hit next to a
    lost life may have landed on either side of it."""

    def __init__(self):
        self.new_game()

    def new_game(self):
        self.score, self.lives, self.fewest, self.most = 0, "3", 0, 0

    def look(self, lives):
        """Notes the lives left in a look between clicks: a lost life took its hits."""
        if lives != self.lives:
            self.lives, self.fewest, self.most = lives, 0, 0

    def clicked(self, hit, lives):
        """Notes a click's outcome, seen with the lives left; returns the most hits that the
        life in which the click landed can have had."""
        if lives == self.lives:
            self.fewest += hit
            self.most += hit
            return self.most
        most = self.most + hit  # the life that went, if the click landed before it went
        self.lives, self.fewest, self.most = lives, 0, hit
        return most


def test(program, assets, label_pixels):
    pictures = Pictures(assets)
    read_outs = ReadOuts(label_pixels)
    aim_x = boss_aim(pictures)
    tally = Tally()
    held = {}  # the looks at the clear that held

    def make_checks(game):
        def new_game():
            game.click(*centre(START))
            game.wait_for("a new game", lambda shot: not game_over_shows(shot, pictures) and
                          read_outs.shows(shot, LIVES, "3") and read_outs.shows(shot, SCORE, "0"))
            tally.new_game()

        def shoot_until_clear(deadline):
            """Clicks on the boss until CLEAR shows; returns the look that first shows it."""
            while time.monotonic() < deadline:
                look = look_with_focus_on_start(game)
                if clear_shows(look, pictures):
                    raise TestFailure(f"CLEAR shows with no hit since the last look in "
                                      f"{look.path}")
                if game_over_shows(look, pictures):
                    new_game()
                    continue
                tally.look(read_outs.lives(look))
                read_outs.expect(look, [(SCORE, str(tally.score))])
                boss = find_boss(look, pictures)
                if boss is None:
                    time.sleep(LOOK_INTERVAL_SECONDS)
                    continue
                taken = click_taken(game, aim_x, boss + pictures.boss.height // 2)
                points = (tally.score, tally.score + POINTS_A_HIT)
                shown = read_outs.which(taken, SCORE, [str(value) for value in points])
                if shown is None:
                    raise TestFailure(f"the score shows none of {points} in {taken.path}")
                hit = int(shown) == tally.score + POINTS_A_HIT
                tally.score = int(shown)
                most = tally.clicked(hit, read_outs.lives(taken))
                if clear_shows(taken, pictures):
                    if most < HITS_TO_CLEAR:
                        raise TestFailure(f"CLEAR shows after {most} hits in {taken.path}")
                    print(f"CLEAR after {tally.fewest} to {most} hits, the score at "
                          f"{tally.score}")
                    return taken
                if tally.fewest >= HITS_TO_CLEAR:
                    raise TestFailure(f"no CLEAR after {tally.fewest} hits in {taken.path}")
            raise TestFailure(f"no clear that held within {SHOOTING_SECONDS} s")

        def follow_clear(first):
            """Watches what follows a CLEAR; keeps the looks of a clear that held and returns
            whether it held, or starts a new game if the last life went with it."""
            lives = read_outs.lives(first)
            still = game.wait_for("the hit's spark going", lambda shot: not clear_shows(
                shot, pictures) or find_spark_near(shot, pictures, BOSS_SPARKS_AREA) is None)
            time.sleep(STILL_SECONDS)
            second = game.screenshot()
            last_look = [still.started]  # when the last look with CLEAR began

            def clear_gone(shot):
                if clear_shows(shot, pictures) and not game_over_shows(shot, pictures):
                    last_look[0] = shot.started
                    return False
                return True

            after = game.wait_for("CLEAR going", clear_gone)
            stage = read_outs.which(after, STAGE, ["1", "2"])
            lives_after = read_outs.lives(after)
            game_over = game_over_shows(after, pictures)
            if stage == "2" and lives_after == lives and not game_over:
                held.update(first=first, still=still, second=second, stage_two=after,
                            last_look=last_look[0])
                return True
            # A destruction under way ended first. With lives left it set stage 1 up again;
            # with the last one it showed GAME OVER, and the clear's delay still brought
            # stage 2, in a game that is over.
            lost_one = LIVES_COUNTS.index(lives_after) == LIVES_COUNTS.index(lives) + 1
            if lives_after == "0" and (game_over or stage == "2" and lost_one):
                print(f"the last life went with the clear in {after.path}: a new game")
                new_game()
                return False
            if stage == "1" and lost_one and not game_over:
                print(f"a life went with the clear in {after.path}: shooting on")
                return False
            raise TestFailure(f"after CLEAR with {lives} left, the stage reads {stage} with "
                              f"{lives_after} left in {after.path}")

        def start_plays():
            """a click on "start" begins the game"""
            game.click(*centre(START))
            game.wait_for("the boss", lambda shot: find_boss(shot, pictures) is not None)

        def boss_hits_clear_stage():
            """each hit on the boss scores 20; the 11th in one life shows CLEAR"""
            deadline = time.monotonic() + SHOOTING_SECONDS
            while not follow_clear(shoot_until_clear(deadline)):
                pass

        def clear_stands_still():
            """with CLEAR on show the score holds its points, the stage is "1", nothing moves"""
            looks = [held["first"], held["still"], held["second"]]
            for look in looks:
                if clear_shows(look, pictures):
                    read_outs.expect(look, [(SCORE, str(tally.score)), (STAGE, "1")])
            if all(clear_shows(look, pictures) for look in looks):
                same_pixels(held["still"], held["second"])
            else:
                print("CLEAR went before a second look: too slow a machine to tell if play stood")

        def stage_two_begins():
            """three seconds on, CLEAR goes, the stage reads "2" and the bullets are gone"""
            shot = held["stage_two"]
            read_outs.expect(shot, [(SCORE, str(tally.score))])
            bullets_launched_since(shot, pictures, held["last_look"], STAGE_TWO_FALL_TWIPS)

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

            game.wait_for("a bullet where only the faster fall brings it", only_faster_rows)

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
