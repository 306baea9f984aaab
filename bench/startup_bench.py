#!/usr/bin/env python3
"""Start-up cost of the program against a bare Qt window of the same size.

Runs, alternately and each as its own process:
  program   the real pitwise binary, ended after its main window's first paint by the preloaded
            bench/libquit_after_first_paint.so (which also reports how long that paint took);
  probe     bench/startup_probe, the program's start-up sequence linked into a probe;
  bare      bench/bare_window_probe, a bare white QWidget of the main window's size;
  text      the same with one line of bold Arial text on it, so that fonts are loaded.
For each it reports the medians of wall time, CPU time (user and system) and peak resident
memory, the medians of the pairwise ratios against the bare window, and the program's first
paint. Then it counts the instructions of each with callgrind (a few runs; the counts barely move).

    bench/startup_bench.py [--runs 30] [--callgrind-runs 3] [--build-dir build]
                           [--platform offscreen|xcb]

With --platform xcb every run shares one virtual X server started through xvfb-run.
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(command, env):
    """Wall and CPU seconds and peak resident memory in KiB of one run of command."""
    start = time.perf_counter()
    child = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    wall = time.perf_counter() - start
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        sys.exit(f"{' '.join(command)} ended with {code}")
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def instructions(command, env):
    """The instructions callgrind counts in one run of command."""
    valgrind = shutil.which("valgrind")
    if not valgrind:
        return None
    result = subprocess.run([valgrind, "--tool=callgrind", "--callgrind-out-file=/dev/null",
                             *command], env=env, capture_output=True, text=True)
    match = re.search(r"Collected\s*:\s*(\d+)", result.stderr)
    return int(match.group(1)) if match else None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--runs", type=int, default=30, help="runs of each (30)")
    parser.add_argument("--callgrind-runs", type=int, default=3, help="callgrind runs of each (3)")
    parser.add_argument("--build-dir", default=os.path.join(os.path.dirname(__file__), "..", "build"))
    parser.add_argument("--platform", choices=("offscreen", "xcb"), default="offscreen")
    args = parser.parse_args()

    if args.platform == "xcb" and "PITWISE_BENCH_ON_XVFB" not in os.environ:
        xvfb_run = shutil.which("xvfb-run")
        if not xvfb_run:
            sys.exit("xvfb-run is needed for --platform xcb")
        env = dict(os.environ, PITWISE_BENCH_ON_XVFB="1")
        command = [xvfb_run, "-n", "399", "-a", "-s", "-screen 0 800x600x24 -dpi 96 -noreset",
                   sys.executable, os.path.abspath(__file__), *sys.argv[1:]]
        sys.exit(subprocess.call(command, env=env))

    build = os.path.abspath(args.build_dir)
    bench = os.path.join(build, "bench")
    bare = os.path.join(bench, "bare_window_probe")
    preload = os.path.join(bench, "libquit_after_first_paint.so")
    probes = {"program": [os.path.join(build, "pitwise")],
              "probe": [os.path.join(bench, "startup_probe")],
              "bare": [bare],
              "text": [bare, "--text"]}
    for path in [command[0] for command in probes.values()] + [preload]:
        if not os.path.exists(path):
            sys.exit(f"no {path}: build the benchmarks first (./dev.sh build)")

    report = tempfile.NamedTemporaryFile(prefix="first-paint-", delete=False).name
    env = dict(os.environ, QT_QPA_PLATFORM=args.platform)
    envs = {name: env for name in probes}
    envs["program"] = dict(env, LD_PRELOAD=preload, PITWISE_FIRST_PAINT_REPORT=report)

    # One run of each first, unmeasured, so that all start from a warm file cache.
    for name, command in probes.items():
        run_once(command, envs[name])
    open(report, "w").close()

    walls = {name: [] for name in probes}
    cpus = {name: [] for name in probes}
    peaks = {name: [] for name in probes}
    for i in range(args.runs):
        # Rotate which goes first, so that none always follows the same one.
        names = list(probes)
        order = names[i % len(names):] + names[:i % len(names)]
        for name in order:
            wall, cpu, peak = run_once(probes[name], envs[name])
            walls[name].append(wall)
            cpus[name].append(cpu)
            peaks[name].append(peak)
    with open(report) as f:
        paints = [float(line) for line in f if line.strip()]
    os.unlink(report)

    def ratio(values, name, yardstick="bare"):
        return statistics.median(p / b for p, b in zip(values[name], values[yardstick]))

    print(f"{args.runs} interleaved runs of each on {args.platform}")
    labels = {"program": "program", "probe": "start-up probe", "bare": "bare window",
              "text": "window with text"}
    for name, label in labels.items():
        print(f"  {label:17} wall {statistics.median(walls[name]) * 1000:6.1f} ms  "
              f"CPU {statistics.median(cpus[name]) * 1000:6.1f} ms  "
              f"peak RSS {statistics.median(peaks[name]) / 1024:5.1f} MiB")
    for name in ("program", "probe", "text"):
        print(f"  {labels[name]:17} / bare: wall {ratio(walls, name):5.2f}x  "
              f"CPU {ratio(cpus, name):5.2f}x  peak RSS {ratio(peaks, name):5.2f}x")
    if paints:
        print(f"  program's first paint: median {statistics.median(paints):.2f} ms "
              f"({min(paints):.2f} to {max(paints):.2f})")

    if args.callgrind_runs > 0:
        counts = {}
        for name in probes:
            runs = [instructions(probes[name], dict(envs[name], PITWISE_FIRST_PAINT_REPORT=""))
                    for _ in range(args.callgrind_runs)]
            runs = [r for r in runs if r]
            counts[name] = statistics.median(runs) if runs else None
        if counts.get("bare"):
            print(f"callgrind, median of {args.callgrind_runs} runs each")
            for name, label in labels.items():
                if counts[name]:
                    print(f"  {label:17} {counts[name] / 1e6:7.1f} M instructions  "
                          f"({counts[name] / counts['bare']:.2f}x bare)")


if __name__ == "__main__":
    main()
