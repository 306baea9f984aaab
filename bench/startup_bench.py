#!/usr/bin/env python3
"""Start-up cost of the program against a bare Qt window of the same size.

Runs bench/startup_probe (the program's start-up to the main window's first paint) and
bench/bare_window_probe (a bare QWidget to its first paint) alternately, each as its own process,
and reports for each its median wall time and peak resident memory, and the medians of the
pairwise ratios, program over bare window. The bare window with one line of text on it runs too,
for the share of the fonts, which the bare window never loads.

    bench/startup_bench.py [--runs 30] [--build-dir build] [--platform offscreen|xcb]

With --platform xcb the runs share one virtual X server started through xvfb-run.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import time


def run_once(command, env):
    """Wall time in seconds and peak resident memory in KiB of one run of command."""
    start = time.perf_counter()
    child = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit(f"{' '.join(command)} ended with {child.returncode}")
    return wall, usage.ru_maxrss


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=30, help="runs of each probe (30)")
    parser.add_argument("--build-dir", default=os.path.join(os.path.dirname(__file__), "..", "build"))
    parser.add_argument("--platform", choices=("offscreen", "xcb"), default="offscreen")
    args = parser.parse_args()

    if args.platform == "xcb" and "PITWISE_BENCH_ON_XVFB" not in os.environ:
        xvfb_run = shutil.which("xvfb-run")
        if not xvfb_run:
            sys.exit("xvfb-run is needed for --platform xcb")
        env = dict(os.environ, PITWISE_BENCH_ON_XVFB="1")
        command = [xvfb_run, "-n", "399", "-a", "-s", "-screen 0 800x600x24 -dpi 96",
                   sys.executable, os.path.abspath(__file__), *sys.argv[1:]]
        sys.exit(subprocess.call(command, env=env))

    bench_dir = os.path.join(args.build_dir, "bench")
    bare = os.path.join(bench_dir, "bare_window_probe")
    probes = {"program": [os.path.join(bench_dir, "startup_probe")],
              "bare": [bare],
              "text": [bare, "--text"]}
    for command in probes.values():
        if not os.access(command[0], os.X_OK):
            sys.exit(f"no probe at {command[0]}: build the benchmarks first")

    env = dict(os.environ, QT_QPA_PLATFORM=args.platform)
    # One run of each first, unmeasured, so that both start from a warm file cache.
    for command in probes.values():
        run_once(command, env)

    walls = {name: [] for name in probes}
    peaks = {name: [] for name in probes}
    for i in range(args.runs):
        # Rotate which goes first, so that none always follows the same one.
        names = list(probes)
        order = names[i % len(names):] + names[:i % len(names)]
        for name in order:
            wall, peak = run_once(probes[name], env)
            walls[name].append(wall)
            peaks[name].append(peak)

    def ratio(values, yardstick):
        return statistics.median(p / b for p, b in zip(values["program"], values[yardstick]))

    print(f"{args.runs} runs of each on {args.platform}")
    labels = {"program": "program", "bare": "bare window", "text": "window with text"}
    for name, label in labels.items():
        print(f"  {label:17} wall {statistics.median(walls[name]) * 1000:7.1f} ms   "
              f"peak RSS {statistics.median(peaks[name]) / 1024:6.1f} MiB")
    print(f"  program / bare    wall {ratio(walls, 'bare'):7.3f}x     "
          f"peak RSS {ratio(peaks, 'bare'):6.3f}x   (targets 1.2x and 1.15x)")
    print(f"  program / text    wall {ratio(walls, 'text'):7.3f}x     "
          f"peak RSS {ratio(peaks, 'text'):6.3f}x")


if __name__ == "__main__":
    main()
