#!/usr/bin/python3
"""Times the editor's start-up against an empty window of the same size and menus.

Runs the two probes alternately, under a private Xvfb and offscreen, and prints the medians of
the time from starting the process to its first frame painted and flushed, of the time to the
process's end (which adds tearing the window down), and of the peak resident memory; their
ratios; and the size of the editor's binary. Figures only; it never fails on them.
"""
import os
import statistics
import subprocess
import sys
import time

VIRTUAL_SCREEN = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, "scripts", "virtual-screen")
ON_THIS_DISPLAY = "--on-this-display"


def run(probe, env):
    start = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
    proc = subprocess.Popen([probe], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    printed = proc.stdout.read()
    _, status, usage = os.wait4(proc.pid, 0)
    ended = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
    proc.stdout.close()
    if status != 0:
        sys.exit(f"{probe} failed with status {status}")
    frame = int(printed.split()[-1])
    return (frame - start) / 1e6, (ended - start) / 1e6, usage.ru_maxrss / 1024.0


def measure(label, editor, floor, env, rounds):
    figures = {"editor": [], "floor": []}
    for probe in (editor, floor):
        run(probe, env)  # warm the file cache once
    for _ in range(rounds):
        for name, probe in (("editor", editor), ("floor", floor)):
            figures[name].append(run(probe, env))
    for column, what, unit in ((0, "frame ", "ms "), (1, "exit  ", "ms "), (2, "memory", "MiB")):
        e = statistics.median(f[column] for f in figures["editor"])
        f = statistics.median(f[column] for f in figures["floor"])
        print(f"{label:10} {what} editor {e:7.1f} {unit}  floor {f:7.1f} {unit}  ratio {e / f:5.2f}")


def main():
    # With ON_THIS_DISPLAY first, this is the second copy that main() starts on the private
    # screen, and it measures only there, under the environment scripts/virtual-screen gave it.
    on_this_display = sys.argv[1:2] == [ON_THIS_DISPLAY]
    args = sys.argv[2:] if on_this_display else sys.argv[1:]
    build = args[0] if len(args) > 0 else "build"
    rounds = int(args[1]) if len(args) > 1 else 20
    editor = os.path.abspath(os.path.join(build, "bench", "bench_startup"))
    floor = os.path.abspath(os.path.join(build, "bench", "bench_startup_floor"))
    binary = os.path.join(build, "glimmerdeck")
    if on_this_display:
        measure("Xvfb", editor, floor, dict(os.environ), rounds)
        return
    print(f"{rounds} runs each, alternating; medians", flush=True)

    # The server starts before, and ends after, all the runs on it, so neither is in the figures.
    # Popen and wait rather than run, which would kill the wrapper on Ctrl-C before it ends Xvfb.
    with subprocess.Popen([VIRTUAL_SCREEN, sys.executable, os.path.abspath(__file__), ON_THIS_DISPLAY, build,
                           str(rounds)]) as xvfb:
        if xvfb.wait() != 0:
            sys.exit(1)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    measure("offscreen", editor, floor, env, rounds)
    print(f"binary     glimmerdeck {os.path.getsize(binary) / 1024:.0f} KiB")


if __name__ == "__main__":
    main()
