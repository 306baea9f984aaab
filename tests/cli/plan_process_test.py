#!/usr/bin/env python3
"""The racer's commands and --format json run as a script runs them, with no display of any kind
(no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM): each JSON result is parsed back with Python's
json module and its numbers checked against values worked by hand; every bad argument gives exit
status 2, one line on the error stream and nothing on the output.
  plan_process_test.py PROGRAM
"""
import json
import math
import os
import subprocess
import sys

program = sys.argv[1]
failures = 0


def run(*args, locale="C"):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANG", "LANGUAGE",
                        "LC_NUMERIC")}
    env["LC_ALL"] = locale
    done = subprocess.run([program, *args], env=env, capture_output=True, timeout=30)
    return done.returncode, done.stdout.decode(), done.stderr.decode()


def report(name, ok, detail=""):
    global failures
    if ok:
        print(f"ok   {name}")
    else:
        failures += 1
        print(f"FAIL {name}: {detail}")


def near(actual, expected, relative=1e-15):
    return actual is not None and math.isclose(actual, expected, rel_tol=relative, abs_tol=1e-12)


def check_json(name, args, expected, exact_keys=()):
    """expected: key path (tuple) -> value; floats compared to 1e-15, the rest exactly."""
    status, out, err = run(*args)
    if status != 0 or err:
        report(name, False, f"status {status}, err {err!r}")
        return None
    if out.count("\n") != 1 or not out.endswith("\n"):
        report(name, False, f"not one line: {out!r}")
        return None
    try:
        data = json.loads(out)
    except ValueError as error:
        report(name, False, f"not JSON: {error}: {out!r}")
        return None
    wrong = []
    for path, want in expected.items():
        got = data
        for key in path:
            got = got[key]
        if isinstance(want, float) and not isinstance(got, bool):
            ok = near(got, want)
        else:
            ok = got == want and type(got) is type(want)
        if not ok:
            wrong.append(f"{'.'.join(map(str, path))} is {got!r}, not {want!r}")
    report(name, not wrong, "; ".join(wrong))
    return data


# rollout: 60/15 = 4; 33 / 4 = 8.25 in = 209.55 mm; 5500 x 33 / (4 x 1056) = 42.96875 mph =
# 69.1515 km/h; 61 teeth: 5500 x 33 x 15 / (61 x 1056) = 42.2643442...; 59: 43.6970338...
check_json("rollout json", ["rollout", "15", "60", "33", "--rpm", "5500", "--format", "json"], {
    ("ratio",): 4.0, ("rollout_in",): 8.25, ("rollout_mm",): 209.55,
    ("speed_mph",): 42.96875, ("speed_kmh",): 69.1515,
    ("speed_mph_axle_plus_one",): 2722500 / 64416, ("speed_mph_axle_minus_one",): 2722500 / 62304,
})
# 880 mm: 880 / 4 = 220 mm = 8.66141732... in
check_json("rollout json, 880mm", ["rollout", "15", "60", "880mm", "--format", "json"], {
    ("rollout_mm",): 220.0, ("rollout_in",): 220 / 25.4,
})
# a diameter of 10.5 in: pi x 10.5 / 4
check_json("rollout json, --diameter", ["rollout", "15", "60", "10.5in", "--diameter",
                                        "--format", "json"], {
    ("rollout_in",): math.pi * 10.5 / 4,
})

# solve: r* = 60 x 6300 / (15 x 6000) = 4.2; 63/15, 80/19, 67/16
data = check_json("solve json", ["solve", "--engine", "15", "--axle", "60", "--tire", "33",
                                 "--logged-rpm", "6000", "--target-rpm", "6300", "--count", "3",
                                 "--format", "json"], {
    ("required_ratio",): 4.2,
    ("pairs", 0, "engine"): 15, ("pairs", 0, "axle"): 63, ("pairs", 0, "error_pct"): 0.0,
    ("pairs", 0, "speed_mph"): 46.875, ("pairs", 0, "speed_kmh"): 46.875 * 1.609344,
    ("pairs", 0, "current"): False,
    ("pairs", 1, "engine"): 19, ("pairs", 1, "axle"): 80, ("pairs", 1, "ratio"): 80 / 19,
    ("pairs", 1, "error_pct"): (80 / 19 - 4.2) / 4.2 * 100,
    ("pairs", 2, "engine"): 16, ("pairs", 2, "axle"): 67,
})
report("solve json, three pairs", data is not None and len(data["pairs"]) == 3)

# under a cap of 45 mph at 6000 on 33 in: r* = 198000 / 47520 = 25/6, met by 75/18 exactly
check_json("solve json, speed cap", ["solve", "--engine", "18", "--axle", "75", "--tire", "33",
                                     "--rpm", "6000", "--speed-cap", "45mph", "--count", "1",
                                     "--format", "json"], {
    ("required_ratio",): 25 / 6, ("pairs", 0, "engine"): 18, ("pairs", 0, "axle"): 75,
    ("pairs", 0, "speed_mph"): 45.0, ("pairs", 0, "current"): True,
})

status, out, err = run("solve", "--engine", "15", "--axle", "60", "--tire", "33", "--logged-rpm",
                       "6000", "--target-rpm", "6300", "--count", "2", "--format", "csv")
lines = out.split("\r\n")
report("solve csv", status == 0 and not err
       and lines[0] == "engine,axle,ratio,error_pct,speed_mph,speed_kmh,current"
       and lines[1].startswith("15,63,") and lines[1].endswith(",no")
       and lines[2].startswith("19,80,") and lines[3] == "", repr(out))

# balance: 300 in all; b 20; f 0.72, l 0.84; 756 and 924; cross change 160 - 157.008 = 2.992
check_json("balance json", ["balance", "55", "65", "85", "95", "--minimum", "320", "--front", "42",
                            "--left", "49", "--wheelbase", "1050", "--track", "1100", "--cross",
                            "50", "--format", "json"], {
    ("total",): 300.0, ("front_pct",): 40.0, ("rear_pct",): 60.0, ("left_pct",): 46.7,
    ("right_pct",): 53.3, ("cross_pct",): 50.0, ("lf_rr_pct",): 50.0,
    ("exact", "left_pct"): 140 / 3, ("exact", "right_pct"): 160 / 3,
    ("ballast",): 20.0, ("ballast_front_fraction",): 0.72, ("ballast_left_fraction",): 0.84,
    ("ballast_forward_of_rear_axle",): 756.0, ("ballast_from_right",): 924.0,
    ("cross_change",): 2.992, ("reachable",): True,
})
# the class minimum in kilograms over corners in kilograms: 145 - 135 = 10; left 47 %:
# (0.47 x 145 - 63) / 10 = 0.515
check_json("balance json, kg", ["balance", "25", "30", "38", "42", "--unit", "kg", "--minimum",
                                "145", "--left", "47", "--format", "json"], {
    ("unit",): "kg", ("total",): 135.0, ("ballast",): 10.0, ("ballast_left_fraction",): 0.515,
    ("reachable",): True, ("ballast_from_right",): None,
})
check_json("balance json, unreachable", ["balance", "55", "65", "85", "95", "--minimum", "320",
                                         "--front", "45", "--format", "json"], {
    ("ballast_front_fraction",): 1.2, ("reachable",): False, ("cross_change",): None,
})

# chain: 125.39666750555...; 126 links x 7.774 = 979.524 mm
check_json("chain json", ["chain", "10", "80", "--centre", "300mm", "--pitch", "219",
                          "--format", "json"], {
    ("exact_links",): 600 / 7.774 + 45 + (70 / (2 * math.pi)) ** 2 * 7.774 / 300,
    ("links",): 126, ("length_mm",): 979.524,
})

# tire: 45 x 1056 x 4 / 6000 = 31.68 in = 804.672 mm, 2.1935... % over 31 in
check_json("tire json", ["tire", "--engine", "15", "--axle", "60", "--rpm", "6000", "--speed",
                         "72.42048kmh", "--tire", "787.4mm", "--format", "json"], {
    ("circumference_in",): 31.68, ("circumference_mm",): 804.672,
    ("growth_pct",): 0.68 / 31 * 100,
})

# With a comma for a decimal mark the text carries it and the JSON still has points:
# 83.8 cm / 4 = 209.5 mm
status, out, err = run("rollout", "15", "60", "83,8cm", locale="de_DE.UTF-8")
report("rollout text, German regional settings", status == 0 and not err
       and out.startswith("Ratio: 4,000\n") and "Rollout in mm: 209,50\n" in out, repr(out))
status, out, err = run("rollout", "15", "60", "83,8cm", "--format", "json", locale="de_DE.UTF-8")
report("rollout json, German regional settings", status == 0 and not err
       and near(json.loads(out)["rollout_mm"], 209.5), repr(out))

# the window's commands: the same values and, under texts, the window's texts
check_json("gear json", ["gear", "15", "60", "5500", "33", "34", "--format", "json"], {
    ("ratio",): 4.0, ("speed_mph",): 42.96875, ("tire_circumference_in",): 33.0,
    ("new_tire_circumference_in",): 34.0,
    ("texts", "ratio"): "4.000", ("texts", "speed_mph"): "42.969",
    ("texts", "tire_circumference"): "33  ", ("texts", "tire_circumference_in"): "33.000",
    ("texts", "new_tire_circumference_in"): "34.000", ("texts", "new_ratio"): "4.121",
})
check_json("weight json", ["weight", "60", "60", "90", "90", "--format", "json"], {
    ("total",): 300, ("front_pct",): 40.0, ("rear_pct",): 60.0, ("cross_pct",): 50.0,
    ("left_pct",): 50.0, ("texts", "total"): "300", ("texts", "front_pct"): "40",
})
data = check_json("chart json", ["chart", "--speed", "5500", "33", "--format", "json"], {
    ("ratios", 7, 6): 4.0, ("texts", "ratios", 7, 6): "   4.00",
    ("speed_mph", 7, 6): 42.96875, ("texts", "inputs", "RPMs"): "5500",
})
report("chart json, 48 rows of 11", data is not None
       and len(data["ratios"]) == 48 and all(len(row) == 11 for row in data["ratios"])
       and len(data["texts"]["speed_kmh"]) == 48)

for args in (["-h"], ["help"], ["rollout", "--help"]):
    status, out, err = run(*args)
    report(f"{' '.join(args)} is --help", status == 0 and not err
           and out == run("--help")[1], f"status {status}")

# Every bad argument: status 2, one line on the error stream naming it, nothing on the output.
bad = [
    (["rollout", "15", "60", "838"], "TIRE must make a circumference"),
    (["rollout", "15", "60", "838yd"], "TIRE must be inches in whole sixteenths"),
    (["rollout", "15", "60", "2541mm"], "TIRE must make a circumference"),
    (["rollout", "20", "60", "33"], "EG must be a whole number from 9 to 19, not '20'"),
    (["rollout", "15", "60", "33", "--rpm", "50001"], "--rpm must be a whole number"),
    (["rollout", "15", "60", "33", "--rpm"], "--rpm needs"),
    (["rollout", "15", "60", "33", "--metric"], "unknown option '--metric' for rollout"),
    (["rollout", "15", "60", "33", "--format", "xml"], "--format must be text or json"),
    (["solve", "--engine", "15", "--axle", "60", "--tire", "33"], "solve needs either"),
    (["solve", "--engine", "15", "--axle", "60", "--tire", "33", "--rpm", "6000",
      "--speed-cap", "45"], "--speed-cap must be a speed with its unit"),
    (["solve", "--engine", "15", "--axle", "60", "--tire", "33", "--rpm", "6000",
      "--speed-cap", "10mph"], "--speed-cap 10mph cannot be met"),
    (["solve", "--engine", "15", "--axle", "60", "--tire", "33", "--logged-rpm", "6000",
      "--target-rpm", "6300", "--count", "529"], "--count must be a whole number from 1 to 528"),
    (["balance", "0", "0", "0", "0"], "LF RF LR RR must add up to more than 0"),
    (["balance", "10000", "1", "1", "1"], "LF must be a weight from 0 to 9999.9"),
    (["balance", "55", "65", "85", "95", "--unit", "stone"], "--unit must be lb or kg"),
    (["balance", "55", "65", "85", "95", "--left", "49"], "--left needs --minimum"),
    (["balance", "55", "65", "85", "95", "--minimum", "320", "--left", "0"],
     "--left must be a percentage"),
    (["chain", "10", "80", "--centre", "100mm", "--pitch", "219"], "is too short"),
    (["chain", "10", "80", "--centre", "300mm", "--pitch", "520"], "--pitch must be 219, 35, 420"),
    (["chain", "10", "80", "--pitch", "219"], "chain needs --centre"),
    (["tire", "--engine", "15", "--axle", "60", "--rpm", "6000", "--speed", "45"],
     "--speed must be a speed with its unit"),
    (["tire", "--engine", "15", "--axle", "60", "--rpm", "6000", "--speed", "501mph"],
     "--speed must be more than 0 and at most 500 mph"),
    (["gear", "15", "60", "5500", "33", "--format", "csv"], "--format is for chart only"),
]
for args, message in bad:
    status, out, err = run(*args)
    ok = (status == 2 and out == "" and err.startswith("pitwise: ") and message in err
          and err.count("\n") == 1 and err.endswith("\n"))
    report("bad: " + " ".join(args), ok, f"status {status}, out {out!r}, err {err!r}")

if failures:
    print(f"{failures} failed")
    sys.exit(1)
