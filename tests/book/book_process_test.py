#!/usr/bin/env python3
"""pitwise book as a script runs it: no display of any kind, a book in a temporary folder, and
every JSON it writes read back by Python's own json module (CSV by its csv module).
    book_process_test.py PROGRAM"""
import csv
import io
import json
import os
import subprocess
import sys
import tempfile

program = sys.argv[1]
failures = 0
work = tempfile.mkdtemp()
book = os.path.join(work, "team.pitwisebook")
env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
env["TZ"] = "UTC"
env["HOME"] = work  # the user's own book, should a case forget --book, lands here


def run(*args):
    done = subprocess.run([program, "book", *args], capture_output=True, env=env)
    return done.returncode, done.stdout.decode("utf-8"), done.stderr.decode("utf-8")


def check(name, condition, detail=""):
    global failures
    if condition:
        print("ok   " + name)
    else:
        failures += 1
        print("FAIL " + name + (": " + detail if detail else ""))


def add(*options):
    status, out, err = run("add", "--book", book, *options)
    check("add " + " ".join(options[:2]), status == 0 and out.strip().isdigit(), err)
    return int(out) if out.strip().isdigit() else None


# The first save makes the book; the ID is the only thing written.
check("no book before the first save", not os.path.exists(book))
first = add("--engine", "11", "--axle", "82", "--rpm", "14350", "--tire", "33.0625",
            "--new-tire", "32 1/2", "--lf", "84", "--rf", "80", "--lr", "106", "--rr", "102",
            "--track", "Glen Hollow", "--session", "Heat 2", "--date", "2026-06-14T10:30",
            "--class", "TaG Senior", "--driver", "Ana Ruiz", "--pressure-lf", "12.5",
            "--best-lap", "52.345", "--extra", "ballast_lb=4.5",
            "--notes", "O'Brien's \"line\"; DROP TABLE setups; --")
check("the first set-up is 1", first == 1, repr(first))
second = add("--track", "鈴鹿サーキット", "--driver", "Ζωή", "--date", "2025-05-01")

# show --format json: every field as given, and the results worked out by calc.
status, out, err = run("show", str(first), "--book", book, "--format", "json")
shown = json.loads(out)["setups"][0]
check("show json: fields", shown["engine"] == 11 and shown["tire"] == 33.0625 and
      shown["new_tire"] == 32.5 and shown["date"] == "2026-06-14T10:30:00Z" and
      shown["class"] == "TaG Senior" and shown["pressure_lf"] == 12.5 and
      shown["best_lap"] == 52.345 and shown["extra"] == {"ballast_lb": "4.5"}, out)
check("show json: text as typed", shown["notes"] == "O'Brien's \"line\"; DROP TABLE setups; --", out)
# 82/11 = 7.4545 -> "7.455"; 84 + 80 + 106 + 102 = 372; cross (80 + 106) / 372 = 50 %.
check("show json: results", shown["results"]["ratio"] == "7.455" and
      shown["results"]["total"] == "372" and shown["results"]["cross"] == "50", out)

status, out, err = run("list", "--book", book, "--format", "json")
listed = json.loads(out)["setups"]
check("list json: newest first", [s["id"] for s in listed] == [first, second], out)
check("list json: non-Latin as typed", listed[1]["track"] == "鈴鹿サーキット" and listed[1]["driver"] == "Ζωή", out)

status, out, err = run("list", "--book", book, "--search", "suzuka")
check("list --search finds nothing for a name not there", status == 0 and out.count("\n") == 1, out)
status, out, err = run("list", "--book", book, "--search", "GLEN", "--format", "csv")
rows = list(csv.reader(io.StringIO(out)))
check("list --search csv", len(rows) == 2 and rows[1][0] == str(first) and rows[1][2] == "Glen Hollow", out)

status, out, err = run("diff", str(first), str(second), "--book", book, "--format", "json")
keys = [d["key"] for d in json.loads(out)]
check("diff json names what differs", "engine" in keys and "track" in keys and "ratio" in keys and
      "lf" in keys and "rpm" in keys and "total" in keys, out)

# Out of the window's limits: exit 2, a one-line message, nothing stored.
for name, options, message in [
        ("engine 20", ["--engine", "20"], "pitwise: engine must be a whole number from 9 to 19, not 20\n"),
        ("tire 9.5", ["--tire", "9.5"], None),
        ("rpm 999", ["--rpm", "999"], "pitwise: rpm must be a whole number from 1000 to 50000, not 999\n"),
        ("unknown option", ["--colour", "red"], "pitwise: unknown option '--colour' (see pitwise book --help)\n")]:
    status, out, err = run("add", "--book", book, *options)
    check("add refuses " + name, status == 2 and out == "" and err.count("\n") == 1 and
          (message is None or err == message), err)
status, out, err = run("list", "--book", book, "--format", "json")
check("nothing stored by a refused add", len(json.loads(out)["setups"]) == 2, out)

# export, then import into a new book: the same set-ups; import again adds nothing.
status, exported, err = run("export", "--book", book)
other = os.path.join(work, "other.pitwisebook")
path = os.path.join(work, "export.json")
with open(path, "w", encoding="utf-8") as f:
    f.write(exported)
status, out, err = run("import", path, "--book", other, "--format", "json")
check("import into a new book", status == 0 and json.loads(out) == {"added": [1, 2], "already_there": 0}, out + err)
status, out, err = run("import", path, "--book", other, "--format", "json")
check("import again adds nothing", json.loads(out) == {"added": [], "already_there": 2}, out + err)
status, again, err = run("export", "--book", other)
check("export of the imported book is the same", json.loads(again) == json.loads(exported), again)

# A bare array as a script writes it; one bad entry and none is stored.
array = os.path.join(work, "array.json")
with open(array, "w", encoding="utf-8") as f:
    json.dump([{"engine": 12, "axle": 80, "track": "Mill Lane"},
               {"engine": 13, "tire": "34 1/2"},
               {"engine": 99}], f)
status, out, err = run("import", array, "--book", other)
check("import with a bad third entry", status == 2 and "entry 3: engine must be a whole number from 9 to 19, not 99" in err, err)
status, out, err = run("list", "--book", other, "--format", "json")
check("nothing of it stored", len(json.loads(out)["setups"]) == 2, out)

# CSV out and back in.
status, out, err = run("export", "--book", book, "--format", "csv")
rows = list(csv.DictReader(io.StringIO(out, newline="")))
check("export csv", len(rows) == 2 and rows[0]["notes"] == "O'Brien's \"line\"; DROP TABLE setups; --" and
      rows[0]["tire"] == "33 1/16" and rows[1]["track"] == "鈴鹿サーキット", out)
csvfile = os.path.join(work, "export.csv")
with open(csvfile, "w", encoding="utf-8", newline="") as f:
    f.write(out)
third = os.path.join(work, "third.pitwisebook")
status, out, err = run("import", csvfile, "--book", third, "--format", "json")
check("import csv", status == 0 and json.loads(out)["added"] == [1, 2], out + err)

status, out, err = run("delete", str(second), "--book", book)
check("delete", status == 0 and out == "Deleted set-up %d\n" % second, out + err)
status, out, err = run("show", str(second), "--book", book)
check("show of a deleted set-up", status == 1 and err == "pitwise: %s holds no set-up %d\n" % (book, second), err)

# A file that is not a book: told by name, left as it was.
notabook = os.path.join(work, "notes.txt")
with open(notabook, "w") as f:
    f.write("15/60 at Glen Hollow\n")
status, out, err = run("add", "--book", notabook)
check("not a book", status == 1 and err == "pitwise: %s is not a set-up book and is left as it is\n" % notabook, err)
with open(notabook) as f:
    check("not a book: left as it was", f.read() == "15/60 at Glen Hollow\n")
status, out, err = run("list", "--book", "postgresql://ana:secret@pits/karting")
check("a password in the URL is refused", status == 1 and "secret" not in err and ".pgpass" in err, err)

# Without --book: the user's own book, in the data folder the window uses too.
env["XDG_DATA_HOME"] = os.path.join(work, "data")
status, out, err = run("add", "--track", "Home")
own = os.path.join(work, "data", "Pitwise", "setups.pitwisebook")
check("the user's own book", status == 0 and out == "1\n" and os.path.exists(own), out + err)

sys.exit(1 if failures else 0)
