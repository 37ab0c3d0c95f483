#!/usr/bin/env python3
"""Starts the real program in a virtual X display, leaves it alone and measures the processor
time it takes while nothing happens (it must sleep, not poll), then closes it with the close
box, which must end it with status 0.

Usage: idle_and_close_test.py PROGRAM"""

import sys
import time

from colours import SHADOW
from game_window import GameWindow, TestFailure, run_checks

SETTLE_SECONDS = 1
MEASURED_SECONDS = 8
MOST_BUSY = 0.01  # of one core: generous for a program that should sleep outright


def main(program):
    game = GameWindow(program, "Blipfront")

    def window_shows():
        """the window shows"""
        game.wait_for("the field's frame", lambda shot: shot.pixel(8, 8) == SHADOW)

    def sleeps_when_idle():
        """the idle program sleeps"""
        time.sleep(SETTLE_SECONDS)
        before = game.cpu_seconds()
        time.sleep(MEASURED_SECONDS)
        busy = (game.cpu_seconds() - before) / MEASURED_SECONDS
        print(f"idle: {100 * busy:.2f} % of a core over {MEASURED_SECONDS} s")
        if busy >= MOST_BUSY:
            raise TestFailure(f"it used {100 * busy:.2f} % of a core")

    def close_box_ends():
        """the close box ends the program with status 0"""
        game.close_box()
        status = game.exit_status()
        if status != 0:
            raise TestFailure(f"exit status {status}")

    status = 1
    try:
        status = run_checks([window_shows, sleeps_when_idle, close_box_ends])
        return status
    finally:
        game.stop(keep_files=status != 0)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    try:
        sys.exit(main(sys.argv[1]))
    except TestFailure as failure:
        sys.exit(f"FAILED: {failure}")
