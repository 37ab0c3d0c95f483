#!/usr/bin/env python3
"""Runs every measurement of the game in turn and prints the figures as a Markdown table
against their goals. scripts/benchmark builds the programs and runs this in a virtual X
display; run by hand, it needs one too.

Usage: measure.py BUILD_DIR [--quick]   (--quick: short runs, to try the suite out)"""

import json
import os
import platform
import subprocess
import sys
import tempfile

import game_process

QUICK = {"repetitions": 1, "timer_seconds": 5, "stretch_seconds": 3, "start_ups": 2}
FULL = {"repetitions": 3, "timer_seconds": 30, "stretch_seconds": 10, "start_ups": 5}

# The sound the game finds: whatever SDL chooses by itself (on a machine without a sound card,
# no device at all), and SDL's dummy driver, a device that plays into nothing, as a player's
# sound card stands for.
SOUNDS = {"default sound": {"SDL_AUDIODRIVER": None},
          "dummy sound device": {"SDL_AUDIODRIVER": "dummy"}}
MOST_WAKE_UPS_WAITING = 2  # a second
MOST_START_UP_COST_OF_SOUND = 0.25  # launch to first frame, over that without a real device


def heading(text):
    print(f"\n== {text}", flush=True)


def google_benchmark(program, repetitions):
    """Runs a Google Benchmark program, its own report on the screen; returns each
    benchmark's median entry by name."""
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        subprocess.run([program, f"--benchmark_out={out.name}", "--benchmark_out_format=json",
                        f"--benchmark_repetitions={repetitions}",
                        "--benchmark_report_aggregates_only=true"], check=True)
        runs = json.load(open(out.name))["benchmarks"]
    wanted = "median" if repetitions > 1 else None
    # By the function's name alone, without settings such as "/manual_time".
    return {run["run_name"].split("/")[0]: run for run in runs
            if run.get("aggregate_name") == wanted}


def timer_accuracy(program, seconds):
    """{interval: {figure: value}} from the timer program's "key=value" lines."""
    output = subprocess.run([program, str(seconds)], check=True, capture_output=True,
                            text=True).stdout
    print(output, end="")
    timers = {}
    for line in output.splitlines():
        if line.startswith("timer="):
            fields = dict(field.split("=", 1) for field in line.split())
            interval = int(fields.pop("timer").removesuffix("ms"))
            timers[interval] = {name: float(value) for name, value in fields.items()}
    return timers


def machine():
    def first(path, prefix):
        try:
            with open(path) as source:
                for line in source:
                    if line.startswith(prefix):
                        return line.split(":", 1)[1].strip()
        except OSError:
            pass
        return "unknown"

    with open("/etc/debian_version") as version:
        debian = version.read().strip()
    compiler = subprocess.run(["c++", "--version"], capture_output=True,
                              text=True).stdout.splitlines()[0]
    with open("/proc/loadavg") as load:
        load_average = load.read().split()[0]
    return (f"{first('/proc/cpuinfo', 'model name')}, {os.cpu_count()} cores; "
            f"Linux {platform.release()}; Debian {debian}; {compiler}; "
            f"load average {load_average} at the end")


def verdict(value, goal):
    return "yes" if value < goal else "**no**"


def verdict_at_most(value, most):
    return "yes" if value <= most else "**no**"


def percent(shares):
    stat, scheduler = shares
    return f"{100 * stat:.2f} % (scheduler: {100 * scheduler:.3f} %)"


def milliseconds(start_ups):
    """The median launch to first frame, its spread and the median moment the window mapped."""
    frames = [first for first, _ in start_ups]
    mapped = [shown for _, shown in start_ups]
    return (f"{1000 * game_process.median(frames):.0f} ms (fastest {1000 * min(frames):.0f}, "
            f"slowest {1000 * max(frames):.0f}); window mapped at "
            f"{1000 * game_process.median(mapped):.0f} ms")


def process_rows(process, sound, settings):
    rows = []
    for name, label in (("waiting", "waiting, just started"), ("playing", "playing")):
        (shares, wake_ups), server = process[name]
        goal = 0.005 if name == "waiting" else 0.02
        rows.append((f"Processor, {label} ({settings['stretch_seconds']} s), {sound}",
                     percent(shares) + " of one core", f"< {100 * goal:g} %",
                     verdict(shares[0], goal)))
        wake_up_goal = MOST_WAKE_UPS_WAITING if name == "waiting" else None
        rows.append((f"Wake-ups, {label}, {sound}", f"{wake_ups:.1f} a second",
                     f"≤ {wake_up_goal} a second" if wake_up_goal else "",
                     verdict_at_most(wake_ups, wake_up_goal) if wake_up_goal else ""))
        if server is not None:
            rows.append((f"X server meanwhile, {label}, {sound}",
                         percent(server[0]) + " of one core", "", ""))
    return rows


def table(game, draw, timers, start_ups, processes, settings):
    rows = []
    for sound, process in processes.items():
        rows += process_rows(process, sound, settings)
    for interval in sorted(timers, reverse=True):
        figures = timers[interval]
        prefix = f"Timer {interval} ms ({int(figures['ticks'])} ticks)"
        rows.append((f"{prefix}: period error, median", f"{figures['median_error_ms']:.3f} ms",
                     "< 0.5 ms", verdict(figures["median_error_ms"], 0.5)))
        rows.append((f"{prefix}: period error, p99 / max",
                     f"{figures['p99_error_ms']:.3f} / {figures['max_error_ms']:.3f} ms",
                     "p99 < 2 ms", verdict(figures["p99_error_ms"], 2)))
        rows.append((f"{prefix}: drift of the last tick", f"{figures['drift_ms']:+.3f} ms",
                     f"< {interval} ms", verdict(abs(figures["drift_ms"]), interval)))
    rows.append(("One full redraw in play (13 bullets, boss)",
                 f"{draw['FullRedrawInPlay']['real_time']:.0f} µs", "", ""))
    for name, label in (("ClearWholeWindow", "clearing the whole window"),
                        ("CaptionsOfOneRedraw", "the eight captions"),
                        ("FieldPicture", "the field's picture")):
        rows.append((f"– of which {label}", f"{draw[name]['real_time']:.0f} µs", "", ""))
    tick = game["MainTickWithThirteenBullets"]
    rows.append(("One main tick with 13 live bullets", f"{tick['real_time']:.0f} ns", "", ""))
    hour = game["HourOfRandomPlay"]
    rows.append(("Headless driver, an hour of random play",
                 f"{hour['virtual_ms_per_wall_ms']:,.0f} virtual ms per wall ms "
                 f"({hour['real_time']:.1f} ms for the hour)", "", ""))
    for sound, process in processes.items():
        rows.append((f"Peak memory after {settings['stretch_seconds']} s of play (VmHWM), {sound}",
                     f"{process['peak_mib']:.1f} MiB (VmRSS {process['resident_mib']:.1f} MiB)",
                     "< 40 MiB", verdict(process["peak_mib"], 40)))
    for sound, times in start_ups.items():
        rows.append((f"Launch to first frame shown, {sound} (median of {len(times)})",
                     milliseconds(times), "", ""))
    medians = {sound: game_process.median(first for first, _ in times)
               for sound, times in start_ups.items()}
    default, dummy = medians["default sound"], medians["dummy sound device"]
    rows.append(("Launch to first frame, default sound over dummy sound device",
                 f"{100 * (default / dummy - 1):+.0f} %",
                 f"≤ +{100 * MOST_START_UP_COST_OF_SOUND:g} %",
                 verdict_at_most(default / dummy - 1, MOST_START_UP_COST_OF_SOUND)))

    lines = ["| measurement | figure | goal | met |", "|---|---|---|---|"]
    lines += [f"| {' | '.join(row)} |" for row in rows]
    return "\n".join(lines)


def main(build, quick):
    settings = QUICK if quick else FULL
    bench = os.path.join(build, "tools", "bench")
    program = os.path.join(build, "front", "blipfront")

    heading("Game logic: main tick and the headless driver")
    game = google_benchmark(os.path.join(bench, "blipfront-game-bench"), settings["repetitions"])
    heading("Drawing one frame offscreen")
    draw = google_benchmark(os.path.join(bench, "blipfront-draw-bench"), settings["repetitions"])
    heading(f"Timer accuracy over {settings['timer_seconds']} s")
    timers = timer_accuracy(os.path.join(bench, "blipfront-timer-bench"),
                            settings["timer_seconds"])
    screen = game_process.Screen()
    try:
        heading(f"Start-up of the real game, {settings['start_ups']} launches for each sound")
        start_ups = game_process.start_up_times(program, settings["start_ups"], screen, SOUNDS)
        for sound, times in start_ups.items():
            for first, mapped in times:
                print(f"{sound}: mapped after {1000 * mapped:.0f} ms, "
                      f"first frame after {1000 * first:.0f} ms")
        processes = {}
        for sound, sound_settings in SOUNDS.items():
            heading(f"The real game, {sound}: {settings['stretch_seconds']} s waiting, "
                    "then as long playing")
            process = game_process.waiting_and_playing(program, settings["stretch_seconds"],
                                                       screen, sound_settings)
            for name in ("waiting", "playing"):
                (shares, wake_ups), _ = process[name]
                print(f"{name}: {percent(shares)} of one core, {wake_ups:.1f} wake-ups a second")
            print(f"peak memory {process['peak_mib']:.1f} MiB")
            processes[sound] = process
    finally:
        screen.close()

    heading("Figures")
    print(f"Machine: {machine()}\n")
    print(table(game, draw, timers, start_ups, processes, settings))
    return 0


if __name__ == "__main__":
    arguments = sys.argv[1:]
    quick = "--quick" in arguments
    arguments = [argument for argument in arguments if argument != "--quick"]
    if len(arguments) != 1:
        sys.exit(__doc__)
    try:
        sys.exit(main(arguments[0], quick))
    except game_process.MeasurementError as failure:
        sys.exit(f"measurement failed: {failure}")
