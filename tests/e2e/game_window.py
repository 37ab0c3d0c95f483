"""The real program in an X display, seen and worked as a player would: find its window by
its caption, look at its pixels, click, press keys, and close it from the window frame."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import X, display, protocol

COMMAND_TIMEOUT = 20  # seconds for any one X tool


class TestFailure(Exception):
    pass


def run(*arguments):
    result = subprocess.run(arguments, capture_output=True, text=True, timeout=COMMAND_TIMEOUT)
    if result.returncode != 0:
        raise TestFailure(f"{' '.join(arguments)} failed: {result.stderr.strip()}")
    return result.stdout


def parse_ppm(data):
    """Width, height and RGB bytes of a binary PPM: "P6", width, height, maximum, each followed
    by one white space character, then the bytes (which may start with a white space value)."""
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
    if header is None:
        raise TestFailure(f"not an 8-bit binary PPM: {data[:20]!r}")
    return int(header[1]), int(header[2]), data[header.end():]


class Screenshot:
    def __init__(self, path):
        data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True,
                              check=True, timeout=COMMAND_TIMEOUT).stdout
        self.width, self.height, self.pixels = parse_ppm(data)
        self.path = path

    def pixel(self, x, y):
        start = 3 * (y * self.width + x)
        return tuple(self.pixels[start:start + 3])


class GameWindow:
    """Starts the program and finds its window; stop() always leaves no process behind."""

    def __init__(self, program, caption):
        self.folder = tempfile.mkdtemp(prefix="blipfront-e2e-")
        self.log = open(os.path.join(self.folder, "program.log"), "w")
        self.process = subprocess.Popen([program], stdout=self.log, stderr=subprocess.STDOUT)
        self.shots = 0
        try:
            found = run("xdotool", "search", "--sync", "--name", f"^{caption}$")
        except subprocess.TimeoutExpired:
            self.stop(keep_files=True)
            raise TestFailure(f"no window captioned {caption!r} within {COMMAND_TIMEOUT} s")
        self.id = int(found.split()[0])

    def inner_size(self):
        info = run("xwininfo", "-id", str(self.id))
        values = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        return int(values["Width"]), int(values["Height"])

    def icon_size(self):
        """The size of the icon that the window gives the window manager, or None."""
        screen = display.Display()
        try:
            window = screen.create_resource_object("window", self.id)
            icon = window.get_full_property(screen.intern_atom("_NET_WM_ICON"), X.AnyPropertyType)
            return None if icon is None else (icon.value[0], icon.value[1])
        finally:
            screen.close()

    def screenshot(self):
        self.shots += 1
        path = os.path.join(self.folder, f"shot{self.shots}.png")
        started = time.monotonic()
        run("import", "-window", str(self.id), path)
        ended = time.monotonic()
        shot = Screenshot(path)
        # The window's pixels were read in between, at a moment the tests cannot know.
        shot.started, shot.ended = started, ended
        return shot

    def wait_for(self, what, test, seconds=10):
        """Takes screenshots until one passes the test; fails with the last one's path."""
        deadline = time.monotonic() + seconds
        while True:
            shot = self.screenshot()
            if test(shot):
                return shot
            if time.monotonic() > deadline:
                raise TestFailure(f"{what}: not seen within {seconds} s (last look: {shot.path})")
            time.sleep(0.2)

    def click(self, x, y):
        run("xdotool", "mousemove", "--window", str(self.id), str(x), str(y), "click", "1")

    def press_keys(self, *keys):
        # No window manager gives the focus here, so the test gives it itself.
        run("xdotool", "windowfocus", "--sync", str(self.id))
        run("xdotool", "key", "--delay", "50", *keys)

    def resize(self, width, height):
        run("xdotool", "windowsize", "--sync", str(self.id), str(width), str(height))

    def close_box(self):
        """What the close box does: ask the program to close, as a window manager would."""
        screen = display.Display()
        window = screen.create_resource_object("window", self.id)
        protocols = screen.intern_atom("WM_PROTOCOLS")
        delete = screen.intern_atom("WM_DELETE_WINDOW")
        message = protocol.event.ClientMessage(window=window, client_type=protocols,
                                               data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=X.NoEventMask)
        # A round trip: the server has sent the message on before this connection closes.
        screen.sync()
        screen.close()

    def cpu_seconds(self):
        """User and system time the program has used so far."""
        with open(f"/proc/{self.process.pid}/stat") as stat:
            # The command name may hold spaces; the fields after it are fixed.
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def exit_status(self, seconds=10):
        try:
            return self.process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            raise TestFailure(f"the program was still running {seconds} s later")

    def expect_exit_status_zero(self):
        status = self.exit_status()
        if status != 0:
            with open(self.log.name, errors="replace") as log:
                said = [line.strip() for line in log if not line.startswith("ALSA lib ")]
            raise TestFailure(f"exit status {status}; the program said: {' / '.join(said)}")

    def stop(self, keep_files):
        """Ends the program if it still runs; keeps its screenshots and output if asked."""
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()
        if keep_files:
            print(f"screenshots and the program's output are in {self.folder}")
        else:
            shutil.rmtree(self.folder, ignore_errors=True)


def run_checks(checks):
    """Runs the checks in order, each standing on the ones before it; returns the exit status."""
    for check in checks:
        try:
            check()
        except TestFailure as failure:
            print(f"FAILED: {check.__doc__}: {failure}")
            return 1
        print(f"ok: {check.__doc__}")
    return 0


def run_game_test(program, make_checks):
    """Starts the program, runs the checks that make_checks(game) gives, and always stops it,
    keeping its screenshots and output when a check fails (or BLIPFRONT_E2E_KEEP is set);
    returns the exit status."""
    game = GameWindow(program, "Blipfront")
    status = 1
    try:
        status = run_checks(make_checks(game))
        return status
    finally:
        game.stop(keep_files=status != 0 or bool(os.environ.get("BLIPFRONT_E2E_KEEP")))


def test_main(usage, test):
    """The command line of a test script: test(*arguments), or the usage if they do not fit."""
    arguments = sys.argv[1:]
    if len(arguments) != test.__code__.co_argcount:
        sys.exit(usage)
    try:
        sys.exit(test(*arguments))
    except TestFailure as failure:
        sys.exit(f"FAILED: {failure}")
