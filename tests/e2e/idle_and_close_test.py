#!/usr/bin/env python3
"""Starts the real program in a virtual X display, leaves it alone and measures the processor
time it takes while nothing happens (it must sleep, not poll), then closes it with the close
box, which must end it with status 0.

Usage: idle_and_close_test.py PROGRAM"""

import time

from colours import SHADOW
from game_window import TestFailure, run_game_test, test_main

MEASURED_SECONDS = 8
MOST_BUSY = 0.01  # of one core: generous for a program that should sleep outright
# The end of start-up may still keep it busy after the first frame, for longer on a slow
# machine; a program that polls is busy over every stretch of time, one that sleeps soon
# is not.
IDLE_WITHIN_SECONDS = 60
SAMPLE_SECONDS = 0.5


def test(program):
    def make_checks(game):
        def window_shows():
            """the window shows"""
            game.wait_for("the field's frame", lambda shot: shot.pixel(8, 8) == SHADOW)

        def sleeps_when_idle():
            """the idle program sleeps"""
            samples = []  # (when, processor seconds used so far)
            deadline = time.monotonic() + IDLE_WITHIN_SECONDS
            while True:
                samples.append((time.monotonic(), game.cpu_seconds()))
                now, used = samples[-1]
                earlier = [sample for sample in samples if now - sample[0] >= MEASURED_SECONDS]
                if earlier:
                    then, used_then = earlier[-1]
                    busy = (used - used_then) / (now - then)
                    if busy < MOST_BUSY:
                        print(f"idle: {100 * busy:.2f} % of a core over {now - then:.1f} s")
                        return
                    if now > deadline:
                        raise TestFailure(f"it used {100 * busy:.2f} % of a core over the last "
                                          f"{now - then:.1f} s")
                time.sleep(SAMPLE_SECONDS)

        def close_box_ends():
            """the close box ends the program with status 0"""
            game.close_box()
            game.expect_exit_status_zero()

        return [window_shows, sleeps_when_idle, close_box_ends]

    return run_game_test(program, make_checks)


if __name__ == "__main__":
    test_main(__doc__, test)
