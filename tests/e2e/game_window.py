"""The real program in an X display, seen and worked as a player would: find its window by
its caption once it shows, look at its pixels, click, press keys, and close it from the
window frame. The program runs in real time at its own pace, so every wait is for what the
screen shows, with a deadline that only a fault makes it reach."""

import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

from Xlib import XK, X, display, error, protocol
from Xlib.ext import xtest

COMMAND_TIMEOUT = 60  # seconds for any one X tool
# How long something that must come may take: far longer than any machine needs.
WAIT_SECONDS = 60
# Between two looks: often enough to see every tick of the game (0.1 s), and leaving the
# processor to the game on a machine with few cores.
LOOK_INTERVAL_SECONDS = 0.05


class TestFailure(Exception):
    pass


def run(*arguments):
    try:
        result = subprocess.run(arguments, capture_output=True, text=True,
                                timeout=COMMAND_TIMEOUT)
    except subprocess.TimeoutExpired:
        raise TestFailure(f"{' '.join(arguments)} did not end within {COMMAND_TIMEOUT} s")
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


def write_png(path, width, height, pixels):
    """Keeps RGB rows as a PNG file, for a person to look at when a test fails."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data)))

    row_size = 3 * width
    rows = b"".join(b"\0" + pixels[row_size * row:row_size * (row + 1)] for row in range(height))
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" +
                   chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                   chunk(b"IDAT", zlib.compress(rows, 1)) + chunk(b"IEND", b""))


class Screenshot:
    """A picture as RGB rows, and the file that holds it."""

    def __init__(self, path, picture=None):
        """The picture (width, height, bytes) kept in the file, or else read from it."""
        if picture is None:
            data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], capture_output=True,
                                  check=True, timeout=COMMAND_TIMEOUT).stdout
            picture = parse_ppm(data)
        self.width, self.height, self.pixels = picture
        self.path = path

    def pixel(self, x, y):
        start = 3 * (y * self.width + x)
        return tuple(self.pixels[start:start + 3])


def same_pixels(first, second):
    """Fails unless the two screenshots show the same."""
    if (first.width, first.height, first.pixels) != (second.width, second.height, second.pixels):
        raise TestFailure(f"{first.path} and {second.path} differ")


class GameWindow:
    """Starts the program and finds its window; stop() always leaves no process behind."""

    def __init__(self, program, caption):
        self.folder = tempfile.mkdtemp(prefix="blipfront-e2e-")
        self.log = open(os.path.join(self.folder, "program.log"), "w")
        self.screen = display.Display()
        self.process = subprocess.Popen([program], stdout=self.log, stderr=subprocess.STDOUT)
        self.shots = 0
        try:
            self.window = self.find_window(caption)
        except BaseException:
            self.stop(keep_files=True)
            raise
        self.id = self.window.id

    def find_window(self, caption):
        """The window once the X server shows it: SDL creates it hidden and shows it after
        its first frame, and a hidden window's pixels cannot be read."""
        deadline = time.monotonic() + WAIT_SECONDS
        while True:
            self.expect_running()
            found = subprocess.run(["xdotool", "search", "--name", f"^{caption}$"],
                                   capture_output=True, text=True, timeout=COMMAND_TIMEOUT)
            for window_id in found.stdout.split():
                window = self.screen.create_resource_object("window", int(window_id))
                try:
                    if window.get_attributes().map_state == X.IsViewable:
                        return window
                except error.XError:
                    pass  # gone since the search
            if time.monotonic() > deadline:
                raise TestFailure(f"no window captioned {caption!r} shows within "
                                  f"{WAIT_SECONDS} s")
            time.sleep(LOOK_INTERVAL_SECONDS)

    def inner_size(self):
        geometry = self.window.get_geometry()
        return geometry.width, geometry.height

    def icon_size(self):
        """The size of the icon that the window gives the window manager, or None."""
        icon = self.window.get_full_property(self.screen.intern_atom("_NET_WM_ICON"),
                                             X.AnyPropertyType)
        return None if icon is None else (icon.value[0], icon.value[1])

    def grab(self):
        """Width, height and RGB bytes of the window now, or None where the X server cannot
        give them yet (the window is hidden, or its size changed while it was read)."""
        try:
            geometry = self.window.get_geometry()
            image = self.window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap,
                                          0xFFFFFFFF)
        except error.XError:
            return None
        # The virtual display is 24-bit TrueColor: each pixel in four bytes, blue first.
        if image.depth != 24 or len(image.data) != 4 * geometry.width * geometry.height:
            raise TestFailure(f"the display gives {image.depth}-bit pixels in "
                              f"{len(image.data)} bytes; the tests read 24-bit TrueColor")
        pixels = bytearray(3 * geometry.width * geometry.height)
        pixels[0::3], pixels[1::3], pixels[2::3] = (image.data[2::4], image.data[1::4],
                                                    image.data[0::4])
        return geometry.width, geometry.height, bytes(pixels)

    def screenshot(self):
        """A look at the window, kept in a file; a grab that fails counts as "not yet"."""
        deadline = time.monotonic() + WAIT_SECONDS
        while True:
            self.expect_running()
            started = time.monotonic()
            picture = self.grab()
            ended = time.monotonic()
            if picture is not None:
                break
            if ended > deadline:
                raise TestFailure(f"the window could not be read for {WAIT_SECONDS} s")
            time.sleep(LOOK_INTERVAL_SECONDS)
        self.shots += 1
        path = os.path.join(self.folder, f"shot{self.shots}.png")
        write_png(path, *picture)
        shot = Screenshot(path, picture)
        # The window's pixels were read in between, at a moment the tests cannot know.
        shot.started, shot.ended = started, ended
        return shot

    def wait_for(self, what, test, seconds=WAIT_SECONDS):
        """Takes screenshots until one passes the test; fails with the last one's path."""
        deadline = time.monotonic() + seconds
        while True:
            shot = self.screenshot()
            if test(shot):
                return shot
            if time.monotonic() > deadline:
                raise TestFailure(f"{what}: not seen within {seconds} s (last look: {shot.path})")
            time.sleep(LOOK_INTERVAL_SECONDS)

    # Clicks and keys go through the X server's test extension, as the mouse and keyboard
    # would send them: at once, without a tool to start for each, so the test keeps up with
    # the game on a busy machine. The server handles them before this connection's next
    # round trip, in the order sent.
    def click(self, x, y):
        """A left click at (x, y) in the window."""
        self.window.warp_pointer(x, y)
        for event in (X.ButtonPress, X.ButtonRelease):
            xtest.fake_input(self.screen, event, 1)
        self.screen.sync()

    def press_keys(self, *keys):
        """Presses and releases each key (by its X name) in turn; no two alike in a row, which
        the program would take for one held down."""
        # No window manager gives the focus here, so the test gives it itself.
        self.window.set_input_focus(X.RevertToParent, X.CurrentTime)
        for key in keys:
            code = self.screen.keysym_to_keycode(XK.string_to_keysym(key))
            if code == 0:
                raise TestFailure(f"no key {key!r} on the virtual display's keyboard")
            for event in (X.KeyPress, X.KeyRelease):
                xtest.fake_input(self.screen, event, code)
        self.screen.sync()

    def resize(self, width, height):
        run("xdotool", "windowsize", "--sync", str(self.id), str(width), str(height))

    def close_box(self):
        """What the close box does: ask the program to close, as a window manager would."""
        protocols = self.screen.intern_atom("WM_PROTOCOLS")
        delete = self.screen.intern_atom("WM_DELETE_WINDOW")
        message = protocol.event.ClientMessage(window=self.window, client_type=protocols,
                                               data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        self.window.send_event(message, event_mask=X.NoEventMask)
        # A round trip: the server has sent the message on before this returns.
        self.screen.sync()

    def cpu_seconds(self):
        """User and system time the program has used so far."""
        with open(f"/proc/{self.process.pid}/stat") as stat:
            # The command name may hold spaces; the fields after it are fixed.
            fields = stat.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")

    def said(self):
        """What the program has written, but for the sound library's complaints."""
        self.log.flush()
        with open(self.log.name, errors="replace") as log:
            return " / ".join(line.strip() for line in log if not line.startswith("ALSA lib "))

    def expect_running(self):
        status = self.process.poll()
        if status is not None:
            raise TestFailure(f"the program ended with status {status}; it said: {self.said()}")

    def exit_status(self, seconds=WAIT_SECONDS):
        try:
            return self.process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            raise TestFailure(f"the program was still running {seconds} s later")

    def expect_exit_status_zero(self):
        status = self.exit_status()
        if status != 0:
            raise TestFailure(f"exit status {status}; the program said: {self.said()}")

    def stop(self, keep_files):
        """Ends the program if it still runs; keeps its screenshots and output if asked."""
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.screen.close()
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
