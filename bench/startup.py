#!/usr/bin/python3
"""Times the editor's start-up against an empty window of the same size and menus.

Runs the two probes alternately, under a private Xvfb and offscreen, and prints the medians of
the time to the first painted frame (process start to exit) and of the peak resident memory,
their ratios, and the size of the editor's binary. Figures only; it never fails on them.
"""
import os
import statistics
import subprocess
import sys
import time


def run(probe, env):
    start = time.perf_counter()
    proc = subprocess.Popen([probe], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{probe} failed with status {status}")
    return elapsed * 1000.0, usage.ru_maxrss / 1024.0


def start_xvfb():
    read_fd, write_fd = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                              pass_fds=[write_fd], stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as pipe:
        display = pipe.readline().strip()
    return server, ":" + display


def measure(label, editor, floor, env, rounds):
    times = {"editor": [], "floor": []}
    memory = {"editor": [], "floor": []}
    for name, probe in (("editor", editor), ("floor", floor)):
        run(probe, env)  # warm the file cache once
    for _ in range(rounds):
        for name, probe in (("editor", editor), ("floor", floor)):
            ms, mib = run(probe, env)
            times[name].append(ms)
            memory[name].append(mib)
    t_e, t_f = statistics.median(times["editor"]), statistics.median(times["floor"])
    m_e, m_f = statistics.median(memory["editor"]), statistics.median(memory["floor"])
    print(f"{label:10} time   editor {t_e:7.1f} ms   floor {t_f:7.1f} ms   ratio {t_e / t_f:5.2f}")
    print(f"{label:10} memory editor {m_e:7.1f} MiB  floor {m_f:7.1f} MiB  ratio {m_e / m_f:5.2f}")


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    editor = os.path.abspath(os.path.join(build, "bench", "bench_startup"))
    floor = os.path.abspath(os.path.join(build, "bench", "bench_startup_floor"))
    binary = os.path.join(build, "glimmerdeck")
    print(f"{rounds} runs each, alternating; medians")

    server, display = start_xvfb()
    try:
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        measure("Xvfb", editor, floor, env, rounds)
    finally:
        server.terminate()
        server.wait()
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    measure("offscreen", editor, floor, env, rounds)
    print(f"binary     glimmerdeck {os.path.getsize(binary) / 1024:.0f} KiB")


if __name__ == "__main__":
    main()
