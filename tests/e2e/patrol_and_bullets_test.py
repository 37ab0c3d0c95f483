#!/usr/bin/env python3
"""Play after "start": the fighter patrols its row from edge to edge, bullets fall in their
columns, the play area shows nothing but the starfield and the sprites, a click on a falling
bullet takes it away for 10 points, "start" during a game changes nothing, and the close box
ends the game in play with status 0.

Usage: patrol_and_bullets_test.py PROGRAM ASSETS_FOLDER LABEL_PIXELS"""

import time

from game_view import (BOSS_ROWS, BULLET_FALL_PIXELS_A_SECOND, BULLET_FALL_TWIPS, BULLET_X,
                       FIELD_INNER, FIGHTER_COLUMNS, FIGHTER_START_COLUMN, SCORE, START,
                       Pictures, ReadOuts, centre, clear_of_boss, fall_rows, field_difference,
                       find_boss, find_bullets, find_fighter, scene)
from game_window import TestFailure, run_game_test, test_main

# The fighter counts as at an edge this near it, and as turned back once this far from there.
EDGE_PIXELS = 20
TURN_SECONDS = 2
# A patrol from edge to edge and back takes 8.4 s; lost lives stop it for 3 s each.
PATROL_WATCH_SECONDS = 60
# Aiming at a falling bullet: how far it may fall before the click lands, clear of the boss
# and of the bottom; the time from the end of a look to the click; how many clicks to try.
AIM_MARGIN = 12
CLICK_DELAY_SECONDS = 0.03
MOST_CLICKS = 10
AIM_SECONDS = 90
SCORE_SHOWS_SECONDS = 3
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

    def lower(seen):
        """A test of a screenshot: one of the bullets seen shows lower down in its column."""
        def test_shot(shot):
            now = bullets_at(shot)
            return any(slot in now and now[slot] > row for slot, row in seen.items())
        return test_shot

    def make_checks(game):
        def start_plays():
            """a click on "start" sets the fighter off"""
            game.click(*centre(START))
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
            samples = []  # (when, column)

            def turned(at_edge, back):
                return any(at_edge(column) and any(0 < later - when <= TURN_SECONDS and
                                                   back(column, turned_column)
                                                   for later, turned_column in samples)
                           for when, column in samples)

            def turned_at_both(shot):
                column = fighter_at(shot)
                if column is not None:
                    samples.append((time.monotonic(), column))
                return (turned(lambda column: column >= right_edge - EDGE_PIXELS,
                               lambda column, back: back < column - EDGE_PIXELS) and
                        turned(lambda column: column <= left_edge + EDGE_PIXELS,
                               lambda column, back: back > column + EDGE_PIXELS))

            try:
                game.wait_for("the fighter turning at both edges", turned_at_both,
                              seconds=PATROL_WATCH_SECONDS)
            except TestFailure as failure:
                columns = [column for _, column in samples]
                raise TestFailure(f"{failure}; its columns: {columns}")

        def bullets_fall():
            """bullets show in their columns and fall: a later look finds one lower down"""
            first = game.wait_for("a bullet", lambda shot: bullets_at(shot))
            game.wait_for(f"one of the bullets {bullets_at(first)} lower down",
                          lower(bullets_at(first)))

        def only_sprites_show():
            """the play area shows only the starfield, the boss, the fighter and the bullets"""
            def boss_and_fighter_show(shot):
                return scene(shot, pictures) is not None and find_boss(shot, pictures)

            shot = game.wait_for("the boss and the fighter whole", boss_and_fighter_show,
                                 seconds=30)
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
            while clicks < MOST_CLICKS and time.monotonic() < deadline:
                shot = game.screenshot()
                looked = (shot.started + shot.ended) / 2  # when the window was read, near enough
                targets = sorted((row, slot) for slot, row in bullets_at(shot).items()
                                 if clear_of_boss(slot, row, AIM_MARGIN)
                                 and row + pictures.bullet.height + AIM_MARGIN <= field_bottom)
                if not targets:
                    time.sleep(0.1)
                    continue
                row, slot = targets[0]
                fall = BULLET_FALL_PIXELS_A_SECOND * (time.monotonic() + CLICK_DELAY_SECONDS -
                                                      looked)
                game.click(BULLET_X[slot] + pictures.bullet.width // 2,
                           row + pictures.bullet.height // 2 + min(round(fall), AIM_MARGIN))
                clicks += 1
                try:
                    after = game.wait_for("the score changing", lambda shot: not read_outs.shows(
                        shot, SCORE, "0"), seconds=SCORE_SHOWS_SECONDS)
                except TestFailure:
                    continue  # missed: it fell further than foreseen
                read_outs.expect(after, [(SCORE, "10")])
                left_behind = bullets_at(after).get(slot)
                if left_behind is not None and left_behind >= row:
                    raise TestFailure(f"bullet {slot}, clicked at row {row}, still shows at row "
                                      f"{left_behind} in {after.path}")
                print(f"bullet {slot} hit by click {clicks}")
                return
            raise TestFailure(f"{clicks} clicks on bullets clear of the boss hit none")

        def start_in_play_changes_nothing():
            """"start" in play changes nothing: the score stays "10", the bullets fall on"""
            before = game.wait_for("a bullet well down", lambda shot: any(
                100 <= row < 380 for row in bullets_at(shot).values()))
            seen = {slot: row for slot, row in bullets_at(before).items() if 100 <= row < 380}
            game.click(*centre(START))
            later = game.wait_for(f"one of the bullets {seen} lower down", lower(seen))
            read_outs.expect(later, [(SCORE, "10")])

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
