"""Reads the running program through the accessibility bus, as a screen reader would.

probe.py count LAYOUT      prints what a screen reader finds in the layout on screen and
                           fails on an unnamed control or a table without cells
probe.py ready             waits for the window
probe.py dump              prints the tree
probe.py keyboard          walks the window by keyboard (Tab, Shift+Tab, F6, arrows) and
                           fails where a key does not get where a keyboard user expects
probe.py first-start       fails unless the setup is the active window with the focus inside
probe.py today             fails unless the Today pane is named after the day chosen in the
                           plan
probe.py spin              fails where a spin field's focus is drowned by its selection
probe.py help              fails unless F1 focuses a help page walked by blocks and Tab
                           goes round it and the contents
probe.py run-page          fails unless a run opened from the runs list has a chart that
                           tells the run and says each kilometre by the arrow keys, and
                           Delete and Undo delete in the list take the run away and back
probe.py plan-name         fails unless the plan's pane is named after the plan Update made
probe.py answer-focus      fails unless Apply in the proposal's bar leaves the focus in the
                           day's training
probe.py in-view TABLE TODAY NAME...
                           fails unless the named buttons are on screen whole on the day of
                           the longest training near today (TABLE and TODAY: the names of
                           the training table and the day's training, in the language run)
"""
import datetime
import sys
import time

import pyatspi

import reader_checks

# What a user operates; a panel is counted when it takes the focus and shows nothing inside.
INTERACTIVE = {
    "push button", "toggle button", "check box", "radio button", "combo box", "spin button",
    "text", "entry", "password text", "slider", "page tab", "table", "tree", "tree table",
    "list", "calendar", "chart", "document text", "check menu item", "menu item",
}


def find_window(timeout=60, settle=3):
    end = time.time() + timeout
    while time.time() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.name != "strivora":
                continue
            for frame in app:
                if frame is not None and frame.name.startswith("Strivora v"):
                    # The layout is put in place after the window first shows.
                    time.sleep(settle)
                    return frame
        time.sleep(0.3)
    sys.exit("the program's window did not reach the accessibility bus")


def states(node):
    return node.getState()


def walk(node, visit):
    """Visits every object; the cells of a table are left to the table's own check."""
    visit(node)
    if node.getRoleName() == "table":
        return
    for child in node:
        if child is not None:
            walk(child, visit)


def showing(node):
    s = states(node)
    return s.contains(pyatspi.STATE_SHOWING) and s.contains(pyatspi.STATE_VISIBLE)


def cells_of(table):
    return [table.getChildAtIndex(i) for i in range(table.childCount)]


def count(layout):
    frame = find_window()
    named, unnamed, empty_panels, tables = [], [], [], []

    def visit(node):
        if not showing(node):
            return
        role = node.getRoleName()
        focusable = states(node).contains(pyatspi.STATE_FOCUSABLE)
        if role == "table":
            tables.append(node)
        if role in INTERACTIVE:
            (named if node.name.strip() else unnamed).append(node)
        elif focusable and role in ("panel", "filler", "unknown", "drawing area") \
                and node.childCount == 0 and not node.name.strip():
            empty_panels.append(node)
            unnamed.append(node)

    walk(frame, visit)
    cells = sum(t.childCount for t in tables)
    total = len(named) + len(unnamed)
    print(f"{layout}: named {len(named)} of {total} interactive controls, "
          f"{cells} table cells in {len(tables)} tables, {len(empty_panels)} empty panels")
    failures = []
    for node in unnamed:
        failures.append(f"unnamed {node.getRoleName()} in {node.parent.getRoleName()} "
                        f"{node.parent.name!r}")
    for table in tables:
        if table.childCount == 0:
            failures.append(f"table {table.name!r} has no cells")
    failures += reader_checks.letter_headers(tables)
    failures += reader_checks.label_ties(frame)
    return frame, tables, failures


def check_default(frame, tables):
    failures = []
    plan = [t for t in tables if t.name == "Training table"]
    if not plan:
        return ["no table named 'Training table'"]
    # The cursor starts on today's row (or the first): the row's cells read the date and
    # the training with their column headers.
    texts = [c.name for c in cells_of(plan[0])]
    descriptions = [c.description for c in cells_of(plan[0])]
    if not any(t.strip() for t in texts):
        failures.append("the training table's cells are empty")
    # The next training from today on: its date cell is read with the training's name.
    today = datetime.date.today().isoformat()
    upcoming = sorted((t, d) for t, d in zip(texts, descriptions)
                      if d.startswith("Date, ") and t >= today and t[:4].isdigit())
    if not upcoming:
        failures.append(f"the training table has no date from {today} on")
    elif len(upcoming[0][1].split(", ")) < 3:
        failures.append(f"the next training's date is read without its training: "
                        f"{upcoming[0][1]!r}")
    else:
        print("next training reads as:", upcoming[0][0], "-", upcoming[0][1])
    found = {}

    def visit(node):
        found.setdefault(node.getRoleName(), []).append(node)

    walk(frame, visit)
    spins = [n.name for n in found.get("spin button", []) if showing(n)]
    if "Lactate pulse" not in spins:
        failures.append(f"no field named 'Lactate pulse' (spin fields: {spins})")
    calendars = [n.name for n in found.get("calendar", []) if showing(n)]
    if not any(name.startswith("Race date: ") for name in calendars):
        failures.append(f"the race calendar does not say its date ({calendars})")
    status = [n.name for n in found.get("status bar", [])]
    if not any("Race in " in name or "days" in name for name in status):
        failures.append(f"the status bar's text is missing ({status})")
    return failures, texts


def check_chart(frame):
    charts = []
    walk(frame, lambda n: charts.append(n) if n.getRoleName() == "chart" and showing(n) else None)
    if not charts:
        return ["no chart on screen"]
    chart = charts[0]
    failures = []
    if not chart.name.startswith("Weekly load: "):
        failures.append(f"the chart's name does not say the marked week: {chart.name!r}")
    if "peak week" not in chart.description:
        failures.append(f"the chart's description does not describe the plan: "
                        f"{chart.description!r}")
    return failures


def check_month_calendar(frame):
    # The calendar pane reads as a calendar named by its chosen day, today at first, with
    # the day's training.
    calendars = []
    walk(frame, lambda n: calendars.append(n.name)
         if n.getRoleName() == "calendar" and showing(n) else None)
    today = datetime.date.today().isoformat()
    month = [name for name in calendars if name.startswith("Calendar: ")]
    if not month:
        return [f"no calendar pane on screen ({calendars})"]
    if today not in month[0] or ": " not in month[0][len("Calendar: "):]:
        return [f"the calendar pane does not read today with its training: {month[0]!r}"]
    print("calendar pane reads as:", month[0])
    return []


def main():
    what = sys.argv[1]
    if what == "count":
        layout = sys.argv[2]
        frame, tables, failures = count(layout)
        if layout == "Default":
            more, _ = check_default(frame, tables)
            failures += more
        if layout == "Training":
            failures += check_chart(frame)
        if layout in ("Default", "Training"):
            failures += check_month_calendar(frame)
    elif what == "ready":
        find_window()
        failures = []
    elif what == "dump":
        def show(node, depth=0):
            flags = "".join(c for c, st in (("F", pyatspi.STATE_FOCUSABLE),
                                            ("S", pyatspi.STATE_SHOWING))
                            if node.getState().contains(st))
            print("  " * depth + f"[{node.getRoleName()}] {node.name!r} {flags} "
                  f"{node.description[:60]!r} ({node.childCount})")
            if node.getRoleName() != "table":
                for child in node:
                    if child is not None:
                        show(child, depth + 1)
        show(find_window())
        failures = []
    elif what == "keyboard":
        import keyboard_walk
        failures = keyboard_walk.run(find_window())
    elif what == "first-start":
        failures = reader_checks.first_start()
    elif what == "today":
        failures = reader_checks.today_follows(find_window())
    elif what == "spin":
        failures = reader_checks.spin_focus(find_window())
    elif what == "help":
        failures = reader_checks.help_page(find_window())
    elif what == "run-page":
        failures = reader_checks.run_page(find_window())
    elif what == "plan-name":
        failures = reader_checks.plan_name_follows(find_window())
    elif what == "answer-focus":
        failures = reader_checks.focus_after_answer(find_window())
    elif what == "in-view":
        failures = reader_checks.buttons_in_view(find_window(), sys.argv[2], sys.argv[3],
                                                 sys.argv[4:])
    else:
        sys.exit(__doc__)
    for failure in failures:
        print("FAIL:", failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
