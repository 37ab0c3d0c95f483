#!/usr/bin/env python3
"""Starts the real program with no display to show its window on, as from a text terminal or
an SSH session: it must say so in one line and end with status 1, rather than run on with no
window at all.

Usage: no_display_test.py PROGRAM"""

import os
import subprocess
import sys
import tempfile

GIVE_UP_SECONDS = 60  # generous: what is looked for is a program that never ends


def main(program):
    environment = {name: value for name, value in os.environ.items()
                   if name not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
    with tempfile.TemporaryDirectory() as session:
        # The login session's own folder, where no display server has put its socket.
        environment["XDG_RUNTIME_DIR"] = session
        try:
            result = subprocess.run([program], env=environment, capture_output=True, text=True,
                                    timeout=GIVE_UP_SECONDS)
        except subprocess.TimeoutExpired:
            return f"FAILED: still running {GIVE_UP_SECONDS} s after it started"
    said = [line for line in (result.stdout + result.stderr).splitlines() if line.strip()]
    if result.returncode != 1:
        return f"FAILED: exit status {result.returncode}; it said: {said}"
    if len(said) != 1 or "no display" not in said[0]:
        return f"FAILED: not one line that says there is no display: {said}"
    print(f"ok: with no display it says \"{said[0]}\" and ends with status 1")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1]))
