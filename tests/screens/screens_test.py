#!/usr/bin/python3
"""The program's windows on today's screens, as a person sees them.

Runs screen_probe (the program's real start-up and windows) on virtual X servers of many sizes
and resolutions, without a window manager and under openbox, and checks what it reports, in
device pixels:
  - the main window's outer size is the size rule's (height x screen height / 600, then width x
    screen width / 800, truncated, frame included), reduced uniformly where it would run past the
    screen's available area (openbox with a panel's margin), and the main window, the About box
    and the help viewer are centred on that area, frame included, and inside it;
  - a desktop scaled by a whole factor (QT_SCALE_FACTOR=2, or Xvfb at 192 ppi with Xft.dpi 192)
    is laid out at its logical size and resolution, so the window takes its 100 % share;
  - every control the design places sits where the design puts it on its page's picture, at one
    uniform factor (the resolution / 120 times min(width / 800, height / 600), held to what fits
    the design's client area into the window), inside the window;
  - the pictures keep the design page's proportions, stand in the middle of the page across, and
    are drawn at the size they are shown at (compared with the SVG drawn at that size);
  - the chart's cells and text grow with the same factor (64 x 24 with the window's 13-pixel font
    on 800 x 600 at 96 ppi), a scroll bar shows only where there is more to show, and the last
    cell, scrolled to, lies inside the viewport, under no bar.
The screenshots of every page and of the About box stay in OUT_DIR/<screen>/ for a person to look
at.
    screens_test.py SCREEN_PROBE OUT_DIR [--only NAME]
"""
import argparse
import concurrent.futures
import json
import math
import os
import re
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
# The largest channel difference of a shown picture from its SVG drawn at the shown size: the
# composition's rounding at antialiased edges; a drawing scaled from another size differs by tens.
PICTURE_TOLERANCE = 6


def rounded(x):
    return math.floor(x + 0.5)


class Config:
    def __init__(self, width, height, ppi, wm, scale=1, panel=0):
        self.width, self.height, self.ppi, self.wm, self.scale = width, height, ppi, wm, scale
        self.panel = panel  # openbox's bottom margin, as a panel reserves it

    @property
    def name(self):
        scale = f"-scale{self.scale}" if self.scale != 1 else ""
        panel = f"-panel{self.panel}" if self.panel else ""
        return (f"{self.width}x{self.height}-{self.ppi}dpi{scale}-"
                f"{'openbox' if self.wm else 'bare'}{panel}")


def configs():
    for wm in (False, True):
        for width, height in SCREENS:
            for ppi in RESOLUTIONS:
                yield Config(width, height, ppi, wm)
        yield Config(1920, 1080, 96, wm, scale=2)
        # A 200 % desktop as a 4K screen sets it up: Qt's device pixel ratio 2 from Xft.dpi.
        yield Config(3840, 2160, 192, wm)
    # A panel along the bottom, as openbox's margin reserves it: 640 x 480 has room neither for
    # the help viewer's height nor, at 144 ppi, for every window as the rule sizes it.
    for width, height, ppi, panel in ((640, 480, 96, 40), (640, 480, 144, 120), (1024, 768, 96, 48),
                                      (1366, 768, 144, 250), (1920, 1080, 96, 48)):
        yield Config(width, height, ppi, True, panel=panel)
    yield Config(3840, 2160, 192, True, panel=96)


def run_probe(probe, config, out_dir, server_number):
    shots = os.path.join(out_dir, config.name)
    shutil.rmtree(shots, ignore_errors=True)
    os.makedirs(shots)
    # openbox's own configuration, with a margin along the bottom of the screen that it keeps
    # free of windows and takes out of the work area, as a panel's reserved strut does.
    openbox_options = ""
    if config.panel:
        with open("/etc/xdg/openbox/rc.xml") as f:
            rc_text = f.read()
        margins = (f"<margins><top>0</top><bottom>{config.panel}</bottom><left>0</left>"
                   "<right>0</right></margins>")
        rc_text, count = re.subn(r"<margins>.*?</margins>", margins, rc_text, flags=re.S)
        if not count:
            rc_text = rc_text.replace("</openbox_config>", margins + "</openbox_config>")
        rc = os.path.join(shots, "openbox-rc.xml")
        with open(rc, "w") as f:
            f.write(rc_text)
        openbox_options = f'--config-file "{rc}"'
    script = f"""
printf 'Xft.dpi: {config.ppi}\\n' | xrdb -nocpp -merge
if [ {int(config.wm)} = 1 ]; then
    openbox {openbox_options} >/dev/null 2>&1 &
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
    # A whole ratio of 2 or more lays the design out at the desktop's logical size and
    # resolution: L device pixels to each of its pixels.
    L = ratio if ratio >= 2 and ratio == int(ratio) else 1
    layout_ppi, layout_ratio = ppi / L, ratio / L
    screen_w, screen_h = config.width / L, config.height / L
    area = screen["available"]
    room_w, room_h = area["width"] / L, area["height"] / L

    def layout_px(design):  # in the layout's pixels, through Qt's logical pixels
        return rounded(rounded(rounded(design * layout_ppi / 120) / layout_ratio) * layout_ratio)

    def device(design):
        return layout_px(design) * L

    main = report["fGear"]
    left, top, right, bottom = (round(m * ratio) for m in main["margins"])
    client = main["client"]
    frame = main["frame"]
    base = (layout_px(DESIGN_CLIENT[0]), layout_px(DESIGN_CLIENT[1]))
    lm = [m / L for m in (left, top, right, bottom)]

    # The screen's factor, held to what fits the design's client area into the one the rule
    # gave: a frame that does not grow with the screen takes its share of a smaller window.
    layout = 1
    if screen_w != 800:
        layout = min(screen_w / 800, screen_h / 600,
                     client["width"] / L / base[0], client["height"] / L / base[1])
    factor = layout_ppi / 120 * layout
    expect(abs(report["factor"] - factor) < 1e-6, f"layout factor {report['factor']}, expected {factor}")
    if screen_w != 800:
        outer_h = int((base[1] + lm[1] + lm[3]) * screen_h // 600)
        outer_w = int((base[0] + lm[0] + lm[2]) * screen_w // 800)
        fit = min(1, room_w / outer_w, room_h / outer_h)
        outer_w, outer_h = math.floor(outer_w * fit), math.floor(outer_h * fit)
        wanted = ((outer_w - lm[0] - lm[2]) * L, (outer_h - lm[1] - lm[3]) * L)
    else:
        wanted = (base[0] * L, base[1] * L)
    expect(abs(client["width"] - wanted[0]) <= slack and abs(client["height"] - wanted[1]) <= slack,
           f"client {client['width']}x{client['height']}, rule gives {wanted[0]}x{wanted[1]}")
    expect(frame["width"] == client["width"] + left + right
           and frame["height"] == client["height"] + top + bottom,
           f"frame {frame['width']}x{frame['height']} does not hold the client and margins {main['margins']}")
    # The share of the screen: at a whole ratio the same as the logical screen at 100 %.
    scale_factor = factor * L  # device pixels per design pixel

    def centred(name, rect):
        dx = 2 * (rect["x"] - area["x"]) + rect["width"] - area["width"]
        dy = 2 * (rect["y"] - area["y"]) + rect["height"] - area["height"]
        expect(abs(dx) <= 2 * slack and abs(dy) <= 2 * slack,
               f"{name} frame {rect} is not centred on the available {area} (off by {dx / 2}, {dy / 2})")
        expect(rect["x"] >= area["x"] and rect["y"] >= area["y"]
               and rect["x"] + rect["width"] <= area["x"] + area["width"]
               and rect["y"] + rect["height"] <= area["y"] + area["height"],
               f"{name} frame {rect} runs past the available area {area}")

    centred("main window", frame)
    about = report["AboutBox"]
    centred("About box", about["frame"])
    centred("help viewer", report["helpViewer"]["frame"])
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
        expect(abs(picture["width"] - DESIGN_PAGE[0] * scale_factor) <= slack
               and abs(picture["height"] - DESIGN_PAGE[1] * scale_factor) <= slack,
               f"{page_name} picture {picture['width']}x{picture['height']}, "
               f"design {DESIGN_PAGE[0] * scale_factor:.1f}x{DESIGN_PAGE[1] * scale_factor:.1f}")
        # In the middle across: the spare width split on both sides.
        spare = client["width"] - picture["width"]
        expect(spare < 0 or abs(2 * picture["x"] - spare) <= 2 * slack,
               f"{page_name} picture at x {picture['x']} of {client['width']}: not centred")
        for name, difference in page["pictureDifference"].items():
            expect(difference <= PICTURE_TOLERANCE,
                   f"{name} departs by {difference} from its SVG drawn at its shown size")
        for name, (x, y, w, h) in table.items():
            control = controls.get(name)
            if not control:
                problems.append(f"{name} is not shown")
                continue
            dx = control["x"] - picture["x"] - x * scale_factor
            dy = control["y"] - picture["y"] - y * scale_factor
            expect(abs(dx) <= slack and abs(dy) <= slack,
                   f"{name} at {control['x'] - picture['x']},{control['y'] - picture['y']} on the "
                   f"picture, design {x * scale_factor:.1f},{y * scale_factor:.1f}")
            if w is not None:
                expect(abs(control["width"] - w * scale_factor) <= slack
                       and abs(control["height"] - h * scale_factor) <= slack,
                       f"{name} is {control['width']}x{control['height']}, design "
                       f"{w * scale_factor:.1f}x{h * scale_factor:.1f}")
        # The size rule truncates and the layout rounds, so a picture that reaches the window's
        # edge may reach a pixel past it.
        for name, control in controls.items():
            expect(control["x"] >= 0 and control["y"] >= 0
                   and control["x"] + control["width"] <= client["width"] + slack
                   and control["y"] + control["height"] <= client["height"] + slack,
                   f"{name} {control} is not inside the window's {client['width']}x{client['height']}")
            if "cursor" in control:
                expect(control["cursor"] == 0, f"{name} shows its text from character {control['cursor']}")

    chart = report["pages"]["chart"]
    grid = chart["controls"].get("sgGear")
    expect(grid is not None and grid["x"] + grid["width"] <= client["width"]
           and grid["y"] + grid["height"] <= client["height"], f"the chart grid {grid} does not fit")
    cells = chart["grid"]
    # 80 x 30 design pixels: 64 x 24 at 0.8; the window's 10-point font with them.
    font = rounded(10 * layout_ppi / 72 * layout) * L
    expect(abs(cells["cellWidth"] - 80 * scale_factor) <= slack
           and abs(cells["cellHeight"] - 30 * scale_factor) <= slack,
           f"chart cells {cells['cellWidth']}x{cells['cellHeight']}, design "
           f"{80 * scale_factor:.1f}x{30 * scale_factor:.1f}")
    expect(abs(cells["fontPixels"] - font) <= L, f"chart text {cells['fontPixels']} pixels, window's {font}")
    expect(abs(cells["fontPixels"] / cells["cellHeight"] - 13 / 24) < 0.05,
           f"chart text {cells['fontPixels']} in {cells['cellHeight']}-pixel rows: not 13 to 24")
    expect(cells["horizontalBar"] == (not cells["allColumnsShown"]),
           f"horizontal bar {cells['horizontalBar']}, all columns shown {cells['allColumnsShown']}")
    expect(cells["verticalBar"] == (not cells["allRowsShown"]),
           f"vertical bar {cells['verticalBar']}, all rows shown {cells['allRowsShown']}")
    view, last = cells["viewport"], cells["lastCell"]
    expect(last["x"] >= view["x"] and last["y"] >= view["y"]
           and last["x"] + last["width"] <= view["x"] + view["width"]
           and last["y"] + last["height"] <= view["y"] + view["height"],
           f"the last cell {last} is not inside the viewport {view}")
    expect(view["x"] + view["width"] <= client["width"] and view["y"] + view["height"] <= client["height"],
           f"the chart's viewport {view} runs past the window's {client['width']}x{client['height']}")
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
