#!/usr/bin/python3
"""The real program as a screen reader meets it, through the desktop's accessibility bus.

Starts PROGRAM on the X server that xvfb-run gives, inside the private session bus of
dbus-run-session, with its own accessibility bus (at-spi-bus-launcher), and reads and works the
window through AT-SPI as Orca would, the keys typed with xdotool:
  - seEG is a spin button with the value 15 in 9..19, step 1; the tire fields and the results
    are read-only texts that are not editable; lTC reads "33.000";
  - F3 shows the chart, a table of 48 x 11 cells headed "9" .. "19" across and "53" .. "100" down,
    whose cell at 15 and 60 teeth reads "4.00" and is selected and focused, announced by a focus
    event;
  - in the tire field, reached with Tab, Up steps a sixteenth and Shift+Up a whole inch, and lTC
    follows, announcing its new text;
  - the Decrease action of seEG steps it to 14, announcing the new value, and the ratio follows;
  - F1 opens the help, Ctrl+F its find bar with the focus in a text named "Find in help"; words
    the help does not hold bring a "Not found" label, which is announced; Esc puts the bar away;
  - F6 opens the "Set-up book" window: a table named "Set-ups" headed "Date" .. "Cross %" whose
    one row, a set-up the command line added, reads "Glen Hollow" and the ratio 62 / 15 = 4.133;
    a text named "Search set-ups" and the buttons, each by its name; typing in the search text
    filters the table to no rows, and clearing it brings the row back.
  - Ctrl+Tab steps on through the tabs "Gear solver", "Balance" and "Rollout and chain", and each
    planner tab reads one result worked out from the main window's inputs (14 x 60 teeth,
    5500 RPM, 34 1/16 in, 60/60/90/90 lb).
The program keeps its settings and its book in a temporary folder of the test's own.
Every process it starts it ends again, by its id.
    screen_reader_test.py PROGRAM AT_SPI_BUS_LAUNCHER   (inside xvfb-run and dbus-run-session)
"""
import os
import signal
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import GLib  # noqa: E402
import pyatspi  # noqa: E402

TIMEOUT = 10.0
APP_NAME = "Pitwise"


class Failure(Exception):
    pass


def pump(seconds=0.0):
    """Lets the accessibility events that have arrived reach their listeners."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(what, probe, timeout=TIMEOUT):
    """Polls probe until it returns something true, and returns that; fails after timeout."""
    end = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < end:
        try:
            found = probe()
            if found:
                return found
        except Exception as error:  # the tree may be half built or changing under us
            last_error = error
        pump(0.05)
    raise Failure(f"timed out waiting for {what}" + (f" ({last_error})" if last_error else ""))


def check(condition, message):
    if not condition:
        raise Failure(message)


def find_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == APP_NAME:
            return app
    return None


def find(root, role, name, depth=0):
    """The first object of that role and name under root, not looking inside tables."""
    if root is None or depth > 16:
        return None
    if root.getRoleName() == role and (name is None or root.name == name):
        return root
    if root.getRoleName() == "table":
        return None
    for i in range(root.childCount):
        found = find(root.getChildAtIndex(i), role, name, depth + 1)
        if found is not None:
            return found
    return None


def states(obj):
    return {pyatspi.stateToString(s) for s in obj.getState().getStates()}


def text_of(obj):
    return obj.queryText().getText(0, -1)


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True, timeout=TIMEOUT)


def focus_window(title=APP_NAME):
    """Gives the window of that title the keyboard focus: there is no window manager to do it."""
    def window_id():
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                             capture_output=True, text=True, timeout=TIMEOUT).stdout.split()
        return out[0] if out else None
    wid = wait_for(f"the window {title!r}", window_id)
    subprocess.run(["xdotool", "windowfocus", "--sync", wid], check=True, timeout=TIMEOUT)


def run_checks(app):
    seEG = wait_for("seEG", lambda: find(app, "spin button", "Engine Gear"))
    value = seEG.queryValue()
    check((value.currentValue, value.minimumValue, value.maximumValue, value.minimumIncrement)
          == (15, 9, 19, 1), f"seEG value and range: {value.currentValue} in "
          f"{value.minimumValue}..{value.maximumValue} step {value.minimumIncrement}")
    check(text_of(seEG) == "15", f"seEG text {text_of(seEG)!r}")
    editor = find(seEG, "text", "Engine Gear")
    check(editor is not None and "editable" not in states(editor)
          and "read only" in states(editor), "seEG's text is read-only and not editable")

    eTC = find(app, "text", "Tire Cir.")
    check(eTC is not None and text_of(eTC) == "33  ", "eTC reads '33  '")
    check("editable" not in states(eTC), "eTC is not editable")
    lTC = find(app, "label", "Tire Cir. in inches: 33.000")
    check(lTC is not None and text_of(lTC) == "33.000", "lTC reads 33.000")
    speed = find(app, "text", "Speed in mph")
    check(speed is not None and text_of(speed) == "42.969", "eSpeed reads 42.969 as mph")

    focus_window()
    focused_cells = []

    def on_focus(event):
        if event.detail1 == 1 and event.source.getRoleName() == "table cell":
            focused_cells.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    pump(0.1)
    key("F3")
    table = wait_for("the chart table", lambda: find(app, "table", "Gear Chart"))
    chart = table.queryTable()
    check((chart.nRows, chart.nColumns) == (48, 11), f"chart {chart.nRows} x {chart.nColumns}")
    check(chart.getColumnHeader(0).name == "9" and chart.getColumnHeader(6).name == "15"
          and chart.getColumnHeader(10).name == "19", "the column headers are 9 .. 19")
    check(chart.getRowHeader(0).name == "53" and chart.getRowHeader(7).name == "60"
          and chart.getRowHeader(47).name == "100", "the row headers are 53 .. 100")
    cell = chart.getAccessibleAt(7, 6)
    check(cell.name == "4.00", f"the cell at 15 and 60 teeth reads {cell.name!r}")
    wait_for("the 4.00 cell to be selected and focused",
             lambda: {"selected", "focused"} <= states(cell))
    check(not {"selected"} & states(chart.getAccessibleAt(0, 0)), "only the current cell is selected")
    wait_for("a focus event on the 4.00 cell", lambda: "4.00" in focused_cells)
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")

    # Back on the gear page, into the tire field with Tab, then its keys.
    changed_texts = []

    def on_text(event):
        if event.type.startswith("object:text-changed:insert"):
            changed_texts.append((event.source.name, event.any_data))

    pyatspi.Registry.registerEventListener(on_text, "object:text-changed")
    key("F2")
    wait_for("the focus in seEG", lambda: "focused" in states(find(seEG, "text", None)))
    key("Tab", "Tab")
    wait_for("the focus in eTC", lambda: "focused" in states(eTC))
    key("Up")
    wait_for("Up to step eTC a sixteenth", lambda: text_of(eTC) == "33 1/16")
    wait_for("lTC to follow", lambda: text_of(lTC) == "33.063")
    key("shift+Up")
    wait_for("Shift+Up to step eTC a whole inch", lambda: text_of(eTC) == "34 1/16")
    wait_for("lTC to follow", lambda: text_of(lTC) == "34.063")
    wait_for("lTC to announce its new text",
             lambda: ("Tire Cir. in inches: 34.063", "34.063") in changed_texts)
    pyatspi.Registry.deregisterEventListener(on_text, "object:text-changed")

    values = []

    def on_value(event):
        if event.source.getRoleName() == "spin button":
            values.append((event.source.name, event.source.queryValue().currentValue))

    pyatspi.Registry.registerEventListener(on_value, "object:property-change:accessible-value")
    pump(0.1)

    seEG.queryAction().doAction(actions_of(seEG).index("Decrease"))
    wait_for("seEG's Decrease action to step it to 14", lambda: seEG.queryValue().currentValue == 14)
    wait_for("seEG to announce its new value", lambda: ("Engine Gear", 14) in values)
    pyatspi.Registry.deregisterEventListener(on_value, "object:property-change:accessible-value")
    ratio = find(app, "text", "Ratio")
    wait_for("the ratio of 60 / 14", lambda: text_of(ratio) == "4.286")

    # The help and its find bar.
    names = []

    def on_name(event):
        names.append(event.source.name)

    key("F1")
    focus_window(f"{APP_NAME} Help")
    key("ctrl+f")
    words = wait_for("the find field", lambda: find(app, "text", "Find in help"))
    wait_for("the focus in the find field", lambda: "focused" in states(words))
    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    pump(0.1)
    subprocess.run(["xdotool", "type", "--delay", "20", "qqqzzz"], check=True, timeout=TIMEOUT)
    wait_for("the field to hold the words", lambda: text_of(words) == "qqqzzz")
    wait_for("a 'Not found' label", lambda: find(app, "label", "Not found"))
    wait_for("'Not found' to be announced", lambda: "Not found" in names)
    pyatspi.Registry.deregisterEventListener(on_name, "object:property-change:accessible-name")
    key("Escape")
    wait_for("the find bar to go", lambda: find(app, "text", "Find in help") is None
             or "showing" not in states(find(app, "text", "Find in help")))

    read_book_window(app)
    check_planner_tabs(app)


BOOK_HEADINGS = ["Date", "Track", "Session", "Class", "Driver", "Sprockets", "Tire", "Ratio",
                 "Total", "Cross %"]


def read_book_window(app):
    focus_window()
    key("F6")
    focus_window("Set-up book")
    table = wait_for("the set-ups table", lambda: find(app, "table", "Set-ups"))
    cells = table.queryTable()
    headings = [cells.getColumnDescription(c) for c in range(cells.nColumns)]
    check(headings == BOOK_HEADINGS, f"the book's headings {headings}")
    wait_for("the one set-up in the table", lambda: cells.nRows == 1)
    row = [cells.getAccessibleAt(0, c).name for c in range(cells.nColumns)]
    check(row[1] == "Glen Hollow" and row[5] == "15/62" and row[7] == "4.133",
          f"the set-up's row reads {row}")
    for name in ["Save current", "Load into window", "Duplicate", "Delete", "Undo delete",
                 "Compare", "Print sheet"]:
        check(find(app, "push button", name) is not None, f"a button named {name!r}")
    search = wait_for("the search text", lambda: find(app, "text", "Search set-ups"))
    search.queryComponent().grabFocus()
    wait_for("the focus in the search text", lambda: "focused" in states(search))
    subprocess.run(["xdotool", "type", "--delay", "20", "zzz"], check=True, timeout=TIMEOUT)
    wait_for("the search to leave no rows", lambda: cells.nRows == 0)
    key("ctrl+a", "BackSpace")
    wait_for("the row back", lambda: cells.nRows == 1)


def check_planner_tabs(app):
    """The set-up book window's tabs, stepped through with Ctrl+Tab from the book tab, and one
    result of each planner tab, as the main window's inputs give it at this point of the test."""
    focus_window("Set-up book")
    titles = ["Book", "Gear solver", "Balance", "Rollout and chain"]
    tabs = [wait_for(f"the tab {title!r}", lambda title=title: find(app, "page tab", title))
            for title in titles]
    # Each result with the name a screen reader says, and its text:
    #   the required ratio for a logged RPM equal to the target is the current one, 60 / 14;
    #   the front share of 60 + 60 out of 300 lb is 40.0 %;
    #   the rollout is 34.0625 in x 14 / 60 = 7.9479 in.
    results = {"Gear solver": ("Required ratio", "4.2857"),
               "Balance": ("Front (%)", "40.0"),
               "Rollout and chain": ("Rollout per engine revolution (in)", "7.948")}
    for index in range(1, len(titles)):
        key("ctrl+Tab")
        name, text = results[titles[index]]
        result = wait_for(f"the result {name!r}",
                          lambda name=name: find(app, "text", name))
        try:
            wait_for(f"{name!r} to read {text!r} and show",
                     lambda: text_of(result) == text and "showing" in states(result))
        except Failure as failure:
            raise Failure(f"{failure}: it reads {text_of(result)!r}, {sorted(states(result))}; "
                          f"the tabs {[sorted(states(tab)) for tab in tabs]}") from None


def actions_of(obj):
    action = obj.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def stop(process):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    program, bus_launcher = sys.argv[1:]
    started = time.monotonic()
    launcher = subprocess.Popen([bus_launcher, "--launch-immediately"])
    app_process = None
    home = tempfile.TemporaryDirectory(prefix="pitwise-a11y-")
    try:
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   QT_ACCESSIBILITY="1", LC_ALL="C.UTF-8", LANG="C.UTF-8",
                   XDG_CONFIG_HOME=os.path.join(home.name, "config"),
                   XDG_DATA_HOME=os.path.join(home.name, "data"))
        book = os.path.join(home.name, "season.pitwisebook")
        subprocess.run([program, "book", "add", "--book", book, "--track", "Glen Hollow",
                        "--session", "Heat 1", "--axle", "62"], env=env, check=True,
                       stdout=subprocess.DEVNULL, timeout=TIMEOUT)
        os.makedirs(os.path.join(home.name, "config", "Pitwise"))
        with open(os.path.join(home.name, "config", "Pitwise", "Pitwise.conf"), "w") as conf:
            conf.write(f"[SetupBook]\nlocation={book}\n")
        app_process = subprocess.Popen([program], env=env)
        app = wait_for("the application on the accessibility bus", find_application)
        run_checks(app)
        check(app_process.poll() is None, "the program is still running")
    except Failure as failure:
        print(f"screen_reader_test: {failure}", file=sys.stderr)
        return 1
    finally:
        if app_process is not None:
            stop(app_process)
        stop(launcher)
        home.cleanup()
    print(f"screen_reader_test: passed in {time.monotonic() - started:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
