"""The real game in an X display, measured from outside: how long until its first frame shows,
the processor time it takes and how often it wakes, waiting and playing, and its peak memory.
Each run may set the game's environment, such as the sound driver.

Needs an X display (scripts/benchmark starts a virtual one) and python3-xlib."""

import os
import statistics
import subprocess
import time

from Xlib import X, display, error, protocol

CAPTION = "Blipfront"
START_BUTTON = (400, 424)  # window pixels, centre of "start"
# Pixels that only the first drawn frame gives: the field's shaded frame, and the window's
# light grey at two far corners. Before that the window holds nothing of its own.
FIRST_FRAME = {(8, 8): (128, 128, 128), (4, 4): (192, 192, 192), (435, 484): (192, 192, 192)}
# The fighter's row of the field: it moves on every main tick once a game is on.
FIGHTER_ROWS = (10, 409, 349, 64)
POLL_SECONDS = 0.001
GIVE_UP_SECONDS = 20
CLOCK_TICK = os.sysconf("SC_CLK_TCK")


class MeasurementError(Exception):
    pass


def cpu_seconds(pid):
    """User and system time of the whole process (every thread), from /proc/PID/stat."""
    with open(f"/proc/{pid}/stat") as stat:
        # The command name may hold spaces; the fields after it are fixed.
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICK


def run_seconds(pid):
    """Time on a processor of every thread, to the nanosecond, from the scheduler's counts."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as schedstat:
                total += int(schedstat.read().split()[0])
        except FileNotFoundError:
            pass  # a thread that ended meanwhile
    return total / 1e9


def wake_ups(pid):
    """How many times the process's threads have gone to sleep and woken again (each thread's
    voluntary context switches), from /proc/PID/task/*/status."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/status") as status:
                for line in status:
                    if line.startswith("voluntary_ctxt_switches:"):
                        total += int(line.split()[1])
        except FileNotFoundError:
            pass  # a thread that ended meanwhile
    return total


def memory_mib(pid):
    """Peak and current resident memory (VmHWM, VmRSS) in MiB."""
    values = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            name, _, rest = line.partition(":")
            if name in ("VmHWM", "VmRSS"):
                values[name] = int(rest.split()[0]) / 1024  # kB
    return values["VmHWM"], values["VmRSS"]


def x_server_pid():
    """The pid of the X server on $DISPLAY, from its lock file; None if it cannot be told."""
    number = os.environ.get("DISPLAY", "").lstrip(":").split(".")[0]
    try:
        with open(f"/tmp/.X{number}-lock") as lock:
            return int(lock.read().strip())
    except (OSError, ValueError):
        return None


class Screen:
    """The X display, looked at directly: no screenshots, no tools in between. One connection
    for the whole run: an X server that resets when its last client leaves would otherwise
    refuse the next one for a moment."""

    def __init__(self):
        self.display = display.Display()
        self.root = self.display.screen().root
        self.net_wm_name = self.display.intern_atom("_NET_WM_NAME")
        self.wm_protocols = self.display.intern_atom("WM_PROTOCOLS")
        self.wm_delete_window = self.display.intern_atom("WM_DELETE_WINDOW")

    def close(self):
        self.display.close()

    def find_window(self, caption):
        for window in self.root.query_tree().children:
            try:
                name = window.get_wm_name()
                if name is None:
                    value = window.get_full_property(self.net_wm_name, X.AnyPropertyType)
                    name = value.value.decode() if value else None
            except error.XError:
                continue
            if isinstance(name, bytes):
                name = name.decode(errors="replace")
            if name == caption:
                return window
        return None

    def viewable(self, window):
        try:
            return window.get_attributes().map_state == X.IsViewable
        except error.XError:
            return False

    def pixels(self, window, x, y, width, height):
        """The area's pixels as bytes, or None while it cannot be read."""
        try:
            return window.get_image(x, y, width, height, X.ZPixmap, 0xFFFFFFFF).data
        except error.XError:
            return None

    def ask_to_close(self, window):
        """What the close box does: a window manager's request to close the window."""
        message = protocol.event.ClientMessage(
            window=window, client_type=self.wm_protocols,
            data=(32, [self.wm_delete_window, X.CurrentTime, 0, 0, 0]))
        try:
            window.send_event(message, event_mask=X.NoEventMask)
            self.display.sync()
        except error.XError:
            pass  # the window went meanwhile

    def colour(self, window, x, y):
        data = self.pixels(window, x, y, 1, 1)
        if data is None:
            return None
        blue, green, red = data[0], data[1], data[2]  # 32-bit pixels, least significant first
        return red, green, blue


def shows_first_frame(screen, window):
    return all(screen.colour(window, x, y) == colour for (x, y), colour in FIRST_FRAME.items())


def with_settings(environment, settings):
    """The environment with each setting made, or removed where its value is None."""
    made = {name: value for name, value in environment.items() if name not in settings}
    made.update({name: value for name, value in settings.items() if value is not None})
    return made


class Game:
    """The program started afresh, with the given settings made in its environment; the
    moments of its start seen from outside, in seconds after the launch: window made, window
    mapped, first frame shown."""

    def __init__(self, program, screen, settings=None):
        self.screen = screen
        environment = with_settings(os.environ, settings or {})
        launched = time.monotonic()
        self.process = subprocess.Popen([program], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, env=environment)
        self.pid = self.process.pid
        self.window = None
        self.made = self.mapped = self.first_frame = None
        deadline = launched + GIVE_UP_SECONDS
        while self.first_frame is None:
            if time.monotonic() > deadline or self.process.poll() is not None:
                self.stop()
                raise MeasurementError("the game's first frame did not show")
            if self.window is None:
                self.window = screen.find_window(CAPTION)
                if self.window is not None:
                    self.made = time.monotonic() - launched
            if self.window is not None and self.mapped is None and screen.viewable(self.window):
                self.mapped = time.monotonic() - launched
            if self.mapped is not None and shows_first_frame(screen, self.window):
                self.first_frame = time.monotonic() - launched
                break
            time.sleep(POLL_SECONDS)

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", "--window", str(self.window.id), str(x), str(y),
                        "click", "1"], check=True, timeout=GIVE_UP_SECONDS)

    def fighter_rows(self):
        return self.screen.pixels(self.window, *FIGHTER_ROWS)

    def stop(self):
        """Closes the window as its close box does (a click just after the window takes the
        focus may not count); kills the program if it is still there a few seconds later."""
        if self.process.poll() is None and self.window is not None:
            self.screen.ask_to_close(self.window)
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                pass
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def start_up_times(program, runs, screen, settings_by_name):
    """Seconds from launch to the first frame and to the window mapped, one pair per run, for
    each named environment; the launches take turns, so that a change in the machine's load
    falls on all of them alike."""
    results = {name: [] for name in settings_by_name}
    for _ in range(runs):
        for name, settings in settings_by_name.items():
            game = Game(program, screen, settings)
            results[name].append((game.first_frame, game.mapped))
            game.stop()
    return results


class Busy:
    """The processor time of a process over a stretch of wall time, as a share of one core,
    and how many times a second it woke."""

    def __init__(self, pid):
        self.pid = pid
        self.wall = time.monotonic()
        self.cpu = cpu_seconds(pid)
        self.run = run_seconds(pid)
        self.wake_ups = wake_ups(pid)

    def figures(self):
        """(share from /proc/PID/stat, share from the scheduler's counts), wake-ups a second."""
        wall = time.monotonic() - self.wall
        shares = ((cpu_seconds(self.pid) - self.cpu) / wall,
                  (run_seconds(self.pid) - self.run) / wall)
        return shares, (wake_ups(self.pid) - self.wake_ups) / wall


def measure_stretch(pid, server, seconds):
    game, x_server = Busy(pid), Busy(server) if server else None
    time.sleep(seconds)
    return game.figures(), x_server.figures() if x_server else None


def waiting_and_playing(program, seconds, screen, settings=None):
    """The game's figures waiting (just started) and playing, the X server's too, and the
    memory after play."""
    server = x_server_pid()
    game = Game(program, screen, settings)
    try:
        waiting = measure_stretch(game.pid, server, seconds)
        before = game.fighter_rows()
        game.click(*START_BUTTON)
        time.sleep(0.3)
        if game.fighter_rows() == before:
            raise MeasurementError('the fighter does not move after a click on "start"')
        playing = measure_stretch(game.pid, server, seconds)
        peak, resident = memory_mib(game.pid)
        return {"waiting": waiting, "playing": playing, "peak_mib": peak,
                "resident_mib": resident}
    finally:
        game.stop()


def median(values):
    return statistics.median(values)
