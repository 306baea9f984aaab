#!/usr/bin/python3
"""The program's windows on today's screens, as a person sees them.

Runs screen_probe (the program's real start-up and windows) on virtual X servers of many sizes
and resolutions, without a window manager and under openbox, and checks what it reports, in
device pixels:
  - the main window's outer size is the size rule's (height x screen height / 600, then width x
    screen width / 800, truncated, frame included) and both windows are centred, frame included;
  - every control the design places sits where the design puts it on its page's picture, at one
    uniform factor (the resolution / 120 times min(width / 800, height / 600), held to what fits
    the design's client area into the window), inside the window;
  - the pictures keep the design page's proportions.
The screenshots of every page and of the About box stay in OUT_DIR/<screen>/ for a person to look
at.
    screens_test.py SCREEN_PROBE OUT_DIR [--only NAME]
"""
import argparse
import concurrent.futures
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile

SCREENS = [(640, 480), (800, 600), (1024, 768), (1366, 768), (1920, 1080), (2560, 1440)]
RESOLUTIONS = [96, 120, 144]

# Design positions and sizes on the page, at 120 pixels per inch.
GEAR_CONTROLS = {
    "seEG": (152, 40, 57, 29), "seAG": (152, 72, 57, 29), "eTC": (120, 152, 85, 29),
    "sbTC": (190, 152, 15, 28), "seRPM": (120, 184, 85, 29), "eRatio": (320, 68, 70, 27),
    "eSpeed": (320, 184, 70, 27), "eNTC": (130, 250, 85, 29), "sbNTC": (200, 250, 15, 28),
    "eNewRatio": (385, 250, 70, 27), "lTC": (213, 152, None, None),
    "lNTC": (222, 254, None, None),
}
WEIGHT_CONTROLS = {
    "seLFL": (16, 106, 70, 29), "seRF": (225, 108, 70, 29), "seLR": (8, 264, 70, 29),
    "seRR": (240, 264, 70, 29), "eFront": (392, 72, 40, 27), "eLeft": (392, 115, 40, 27),
    "eCross": (392, 157, 40, 27), "eRear": (392, 200, 40, 27), "eTotal": (348, 272, 89, 27),
    "Label10": (336, 32, None, None), "Label19": (340, 248, None, None),
}
PICTURES = {"gear": "Image1", "weight": "Image2"}
DESIGN_PAGE = (462, 314)
DESIGN_CLIENT = (462, 341)
DESIGN_ABOUT = (476, 270)


def rounded(x):
    return math.floor(x + 0.5)


class Config:
    def __init__(self, width, height, ppi, wm, scale=1):
        self.width, self.height, self.ppi, self.wm, self.scale = width, height, ppi, wm, scale

    @property
    def name(self):
        scale = f"-scale{self.scale}" if self.scale != 1 else ""
        return f"{self.width}x{self.height}-{self.ppi}dpi{scale}-{'openbox' if self.wm else 'bare'}"


def configs():
    for wm in (False, True):
        for width, height in SCREENS:
            for ppi in RESOLUTIONS:
                yield Config(width, height, ppi, wm)
        yield Config(1920, 1080, 96, wm, scale=2)


def run_probe(probe, config, out_dir, server_number):
    shots = os.path.join(out_dir, config.name)
    shutil.rmtree(shots, ignore_errors=True)
    os.makedirs(shots)
    script = f"""
printf 'Xft.dpi: {config.ppi}\\n' | xrdb -nocpp -merge
if [ {int(config.wm)} = 1 ]; then
    openbox >/dev/null 2>&1 &
    tries=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        tries=$((tries + 1)); [ $tries -le 100 ] || exit 3; sleep 0.1
    done
fi
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR={config.scale} exec "{probe}" {"--framed" if config.wm else ""} "{shots}"
"""
    command = ["xvfb-run", "-n", str(server_number), "-a",
               "-s", f"-screen 0 {config.width}x{config.height}x24 -noreset -nolisten tcp",
               "sh", "-c", script]
    result = subprocess.run(command, capture_output=True, text=True, timeout=120)
    if result.returncode != 0:
        return None, f"probe failed ({result.returncode}): {result.stderr.strip()[-500:]}"
    for line in result.stdout.splitlines():
        if line.startswith("{"):
            return json.loads(line), None
    return None, "no report from the probe"


def check(config, report):
    problems = []

    def expect(condition, message):
        if not condition:
            problems.append(message)

    screen = report["screen"]
    ratio = screen["ratio"]
    expect((screen["width"], screen["height"]) == (config.width, config.height),
           f"screen seen as {screen['width']}x{screen['height']}")
    ppi = screen["ppi"]
    expect(abs(ppi - config.ppi * config.scale) < 0.5, f"resolution seen as {ppi}")
    slack = 1 + math.ceil(ratio)

    def device(design):  # through Qt's logical pixels, as the window is sized
        return rounded(rounded(rounded(design * ppi / 120) / ratio) * ratio)

    main = report["fGear"]
    left, top, right, bottom = (round(m * ratio) for m in main["margins"])
    client = main["client"]
    frame = main["frame"]
    base = (device(DESIGN_CLIENT[0]), device(DESIGN_CLIENT[1]))

    # The screen's factor, held to what fits the design's client area into the one the rule
    # gave: a frame that does not grow with the screen takes its share of a smaller window.
    layout = 1
    if config.width != 800:
        layout = min(config.width / 800, config.height / 600,
                     client["width"] / base[0], client["height"] / base[1])
    factor = ppi / 120 * layout
    expect(abs(report["factor"] - factor) < 1e-6, f"layout factor {report['factor']}, expected {factor}")
    if config.width != 800:
        outer_h = (base[1] + top + bottom) * config.height // 600
        outer_w = (base[0] + left + right) * config.width // 800
        wanted = (outer_w - left - right, outer_h - top - bottom)
    else:
        wanted = base
    expect(abs(client["width"] - wanted[0]) <= slack and abs(client["height"] - wanted[1]) <= slack,
           f"client {client['width']}x{client['height']}, rule gives {wanted[0]}x{wanted[1]}")
    expect(frame["width"] == client["width"] + left + right
           and frame["height"] == client["height"] + top + bottom,
           f"frame {frame['width']}x{frame['height']} does not hold the client and margins {main['margins']}")

    def centred(name, rect):
        dx = 2 * rect["x"] + rect["width"] - config.width
        dy = 2 * rect["y"] + rect["height"] - config.height
        expect(abs(dx) <= 2 * slack and abs(dy) <= 2 * slack,
               f"{name} frame {rect} is not centred (off by {dx / 2}, {dy / 2})")
        expect(rect["x"] >= 0 and rect["y"] >= 0 and rect["x"] + rect["width"] <= config.width
               and rect["y"] + rect["height"] <= config.height, f"{name} frame {rect} leaves the screen")

    centred("main window", frame)
    about = report["AboutBox"]
    centred("About box", about["frame"])
    about_client = about["client"]
    expect(abs(about_client["width"] - device(DESIGN_ABOUT[0])) <= slack
           and abs(about_client["height"] - device(DESIGN_ABOUT[1])) <= slack,
           f"About box client {about_client['width']}x{about_client['height']}")

    for page_name, table in (("gear", GEAR_CONTROLS), ("weight", WEIGHT_CONTROLS)):
        page = report["pages"][page_name]
        expect(page["shown"], f"the {page_name} page was not shown")
        controls = page["controls"]
        picture = controls.get(PICTURES[page_name])
        if not picture:
            problems.append(f"no picture on the {page_name} page")
            continue
        expect(abs(picture["width"] - DESIGN_PAGE[0] * factor) <= slack
               and abs(picture["height"] - DESIGN_PAGE[1] * factor) <= slack,
               f"{page_name} picture {picture['width']}x{picture['height']}, "
               f"design {DESIGN_PAGE[0] * factor:.1f}x{DESIGN_PAGE[1] * factor:.1f}")
        for name, (x, y, w, h) in table.items():
            control = controls.get(name)
            if not control:
                problems.append(f"{name} is not shown")
                continue
            dx = control["x"] - picture["x"] - x * factor
            dy = control["y"] - picture["y"] - y * factor
            expect(abs(dx) <= slack and abs(dy) <= slack,
                   f"{name} at {control['x'] - picture['x']},{control['y'] - picture['y']} on the "
                   f"picture, design {x * factor:.1f},{y * factor:.1f}")
            if w is not None:
                expect(abs(control["width"] - w * factor) <= slack
                       and abs(control["height"] - h * factor) <= slack,
                       f"{name} is {control['width']}x{control['height']}, design "
                       f"{w * factor:.1f}x{h * factor:.1f}")
        # The size rule truncates and the layout rounds, so a picture that reaches the window's
        # edge may reach a pixel past it.
        for name, control in controls.items():
            expect(control["x"] >= 0 and control["y"] >= 0
                   and control["x"] + control["width"] <= client["width"] + slack
                   and control["y"] + control["height"] <= client["height"] + slack,
                   f"{name} {control} is not inside the window's {client['width']}x{client['height']}")
            if "cursor" in control:
                expect(control["cursor"] == 0, f"{name} shows its text from character {control['cursor']}")

    grid = report["pages"]["chart"]["controls"].get("sgGear")
    expect(grid is not None and grid["x"] + grid["width"] <= client["width"]
           and grid["y"] + grid["height"] <= client["height"], f"the chart grid {grid} does not fit")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("probe")
    parser.add_argument("out_dir")
    parser.add_argument("--only", help="run only the screens whose name contains this")
    args = parser.parse_args()
    selected = [c for c in configs() if not args.only or args.only in c.name]
    os.makedirs(args.out_dir, exist_ok=True)

    failures = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(2, min(6, os.cpu_count() or 2))) as pool:
        futures = {pool.submit(run_probe, os.path.abspath(args.probe), config, args.out_dir,
                               400 + 10 * i): config for i, config in enumerate(selected)}
        for future in concurrent.futures.as_completed(futures):
            config = futures[future]
            report, error = future.result()
            problems = [error] if error else check(config, report)
            with open(os.path.join(args.out_dir, config.name, "report.json"), "w") as f:
                json.dump(report, f, indent=1)
            if problems:
                failures += 1
                print(f"FAIL {config.name}")
                for problem in problems:
                    print(f"    {problem}")
            else:
                print(f"ok   {config.name}: window {report['fGear']['frame']['width']}x"
                      f"{report['fGear']['frame']['height']}, factor {report['factor']:.3f}")
    print(f"{len(selected) - failures} of {len(selected)} screens as designed; screenshots in {args.out_dir}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
