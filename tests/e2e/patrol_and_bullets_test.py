#!/usr/bin/env python3
"""Play after "start": the fighter patrols its row from edge to edge, bullets fall in their
columns, the play area shows nothing but the starfield and the sprites, a click on a falling
bullet takes it away for 10 points, "start" during a game changes nothing, and the close box
ends the game in play with status 0.

Usage: patrol_and_bullets_test.py PROGRAM ASSETS_FOLDER LABEL_PIXELS"""

import time

from game_view import (BOSS_ROWS, BULLET_FALL_PIXELS_A_SECOND, BULLET_FALL_TWIPS, BULLET_X,
                       FIELD_INNER, FIGHTER_COLUMNS, FIGHTER_START_COLUMN, SCORE, Pictures,
                       ReadOuts, clear_of_boss, click_taken, fall_rows, field_difference,
                       find_boss, find_bullets, find_fighter, look_with_focus_on_start,
                       lowest_row_launched_since, scene, start_clicked)
from game_window import LOOK_INTERVAL_SECONDS, TestFailure, run_game_test, test_main

# The fighter counts as at an edge this near it, and as turned back once this far from there.
EDGE_PIXELS = 20
# A patrol from edge to edge and back takes 8.4 s; lost lives stop it for 3 s each.
PATROL_WATCH_SECONDS = 60
# Aiming at a falling bullet: how far it may fall before the click lands, clear of the boss
# and of the bottom; the time from the end of a look to the click; how long to keep trying.
AIM_MARGIN = 12
CLICK_DELAY_SECONDS = 0.03
AIM_SECONDS = 120
STAGE_ONE_ROWS = fall_rows(BULLET_FALL_TWIPS)


def test(program, assets, label_pixels):
    pictures = Pictures(assets)
    read_outs = ReadOuts(label_pixels)
    field_bottom = FIELD_INNER[1] + FIELD_INNER[3]

    def fighter_at(shot):
        column = find_fighter(shot, pictures)
        if column is not None and column not in FIGHTER_COLUMNS:
            raise TestFailure(f"the fighter shows at column {column}, where its steps of 100 "
                              f"twips never bring it, in {shot.path}")
        return column

    def bullets_at(shot):
        found = find_bullets(shot, pictures)
        wrong = {slot: row for slot, row in found.items() if row not in STAGE_ONE_ROWS}
        if wrong:
            raise TestFailure(f"bullets {wrong} show at rows where falls of 50 twips from "
                              f"840 never bring them, in {shot.path}")
        return found

    def falling():
        """A test of screenshots: a bullet shows lower down in its column than in the look
        before, in the same life (a lost life takes every bullet away)."""
        before = [None, {}]  # the lives read-out and the bullets of the look before

        def test_shot(shot):
            lives, now = read_outs.lives(shot), bullets_at(shot)
            fell = lives == before[0] and any(
                slot in now and now[slot] > row for slot, row in before[1].items())
            before[:] = [lives, now]
            return fell
        return test_shot

    def make_checks(game):
        def start_plays():
            """a click on "start" sets the fighter off"""
            start_clicked(game)
            game.wait_for("the fighter away from its start",
                          lambda shot: fighter_at(shot) not in (None, FIGHTER_START_COLUMN))

        def fighter_moves():
            """a later look finds the fighter elsewhere on its row"""
            first = fighter_at(game.wait_for("the fighter whole",
                                             lambda shot: fighter_at(shot) is not None))
            game.wait_for(f"the fighter away from column {first}",
                          lambda shot: fighter_at(shot) not in (None, first))

        def fighter_turns_at_edges():
            """the fighter patrols to both edges of the play area and turns back at each"""
            left_edge, right_edge = min(FIGHTER_COLUMNS), max(FIGHTER_COLUMNS)
            # Each edge: whether a column is at it, and whether a later one is back from it.
            edges = {"right": (lambda column: column >= right_edge - EDGE_PIXELS,
                               lambda there, column: column < there - EDGE_PIXELS),
                     "left": (lambda column: column <= left_edge + EDGE_PIXELS,
                              lambda there, column: column > there + EDGE_PIXELS)}
            # Each look's lives read-out and column: a lost life brings the fighter back to
            # its start, which is no turn.
            samples = []
            there = {}  # edge: the sample of the last look at it
            turned = set()

            def turned_at_both(shot):
                column = fighter_at(shot)
                if column is None:
                    return False
                sample = (read_outs.lives(shot), column)
                samples.append(sample)
                for edge, (at_edge, back) in edges.items():
                    if edge in there and there[edge][0] == sample[0] and back(there[edge][1],
                                                                              column):
                        turned.add(edge)
                    if at_edge(column):
                        there[edge] = sample
                return len(turned) == len(edges)

            try:
                game.wait_for("the fighter turning at both edges", turned_at_both,
                              seconds=PATROL_WATCH_SECONDS)
            except TestFailure as failure:
                raise TestFailure(f"{failure}; its lives and columns: {samples}")

        def bullets_fall():
            """bullets show in their columns and fall: a later look finds one lower down"""
            game.wait_for("a bullet lower down than a look before", falling())

        def only_sprites_show():
            """the play area shows only the starfield, the boss, the fighter and the bullets"""
            def boss_and_fighter_show(shot):
                return scene(shot, pictures) is not None and find_boss(shot, pictures)

            shot = game.wait_for("the boss and the fighter whole", boss_and_fighter_show)
            boss = find_boss(shot, pictures)
            if boss not in BOSS_ROWS:
                raise TestFailure(f"the boss shows at row {boss}, where its drift of 30 twips "
                                  f"from 120 never brings it, in {shot.path}")
            difference = field_difference(shot, pictures, scene(shot, pictures))
            if difference:
                raise TestFailure(difference)

        def click_on_bullet_scores():
            """a click on a falling bullet takes it away and the score reads "10\""""
            clicks = 0
            deadline = time.monotonic() + AIM_SECONDS
            while time.monotonic() < deadline:
                shot = look_with_focus_on_start(game)
                looked = (shot.started + shot.ended) / 2  # when the window was read, near enough
                targets = sorted((row, slot) for slot, row in bullets_at(shot).items()
                                 if clear_of_boss(slot, row, AIM_MARGIN)
                                 and row + pictures.bullet.height + AIM_MARGIN <= field_bottom)
                if not targets:
                    time.sleep(LOOK_INTERVAL_SECONDS)
                    continue
                row, slot = targets[0]
                fall = BULLET_FALL_PIXELS_A_SECOND * (time.monotonic() + CLICK_DELAY_SECONDS -
                                                      looked)
                clicked = time.monotonic()
                after = click_taken(game, BULLET_X[slot] + pictures.bullet.width // 2,
                                    row + pictures.bullet.height // 2 + min(round(fall),
                                                                            AIM_MARGIN))
                clicks += 1
                if read_outs.shows(after, SCORE, "0"):
                    continue  # missed: it fell further than foreseen, or a spark took the click
                read_outs.expect(after, [(SCORE, "10")])
                # One that shows no lower than a bullet launched since the click can be new.
                left_behind = bullets_at(after).get(slot)
                if (left_behind is not None and left_behind >= row
                        and left_behind > lowest_row_launched_since(clicked)):
                    raise TestFailure(f"bullet {slot}, clicked at row {row}, still shows at row "
                                      f"{left_behind} in {after.path}")
                print(f"bullet {slot} hit by click {clicks}")
                return
            raise TestFailure(f"{clicks} clicks on bullets clear of the boss hit none within "
                              f"{AIM_SECONDS} s")

        def start_in_play_changes_nothing():
            """"start" in play changes nothing: the score stays "10", the bullets fall on"""
            # The clicks on bullets gave the play area the focus, so the click on "start"
            # shows when it is taken: a new game would show the score at "0" there.
            taken = start_clicked(game)
            read_outs.expect(taken, [(SCORE, "10")])
            game.wait_for("a bullet lower down than a look before", falling())

        def close_box_ends_game_in_play():
            """the close box ends the game in play with status 0"""
            game.close_box()
            game.expect_exit_status_zero()

        return [start_plays, fighter_moves, fighter_turns_at_edges, bullets_fall,
                only_sprites_show, click_on_bullet_scores, start_in_play_changes_nothing,
                close_box_ends_game_in_play]

    return run_game_test(program, make_checks)


if __name__ == "__main__":
    test_main(__doc__, test)
