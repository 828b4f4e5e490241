"""What a screen reader user meets beyond names: the setup active and focused at a first
start, the Today pane named after the day it shows, a spin field's focus reaching the reader
before anything else about it, tables whose columns have headers, and a help page that is
walked by blocks and left by Tab."""
import datetime
import re
import time

import pyatspi
from gi.repository import GLib

from keyboard_walk import describe, find, focused, key

LETTER_HEADER = re.compile(r"^[A-Z]{1,2}(,|$)")


def wait_for(condition, timeout=10):
    end = time.time() + timeout
    while time.time() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.2)
    return condition()


def setup_window():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "strivora":
            continue
        for window in app:
            if window is not None and window.name == "Your training plan":
                return window
    return None


def first_start():
    """At a first start the setup is the active window and something in it has the focus."""
    window = wait_for(setup_window, 60)
    if window is None:
        return ["the setup never reached the accessibility bus"]
    failures = []
    if not wait_for(lambda: window.getState().contains(pyatspi.STATE_ACTIVE)):
        failures.append("the setup is not the active window")
    if window.getRoleName() != "dialog":
        failures.append(f"the setup reads as a {window.getRoleName()}, not as a dialog")
    inside = wait_for(lambda: focused(window))
    if inside is None:
        failures.append("nothing in the setup has the focus")
    else:
        print("setup opens with the focus on", describe(inside))
    failures += label_ties(window)
    return failures


def letter_headers(tables):
    """Columns described by the toolkit's default letters, and cells that read them."""
    failures = []
    for table in tables:
        interface = table.queryTable()
        for column in range(interface.nColumns):
            header = interface.getColumnDescription(column)
            if LETTER_HEADER.match(header):
                failures.append(f"table {table.name!r} column {column} is headed {header!r}")
        for index in range(min(table.childCount, 400)):
            cell = table.getChildAtIndex(index)
            if cell is not None and LETTER_HEADER.match(cell.description):
                failures.append(f"a cell of {table.name!r} reads {cell.description!r}")
                break
    return failures


def today_follows(frame):
    """Moving the plan's cursor to another day names the Today pane after that day."""
    plan = find(frame, "table", "Training table")
    if plan is None:
        return ["no training table in the Training layout"]
    plan.queryComponent().grabFocus()
    time.sleep(0.3)
    failures = []
    for _ in range(2):
        key("Down")
        time.sleep(0.5)
        cell = next((c for c in (plan.getChildAtIndex(i) for i in range(plan.childCount))
                     if c is not None and c.getState().contains(pyatspi.STATE_FOCUSED)), None)
        if cell is None:
            return ["no cell of the training table has the focus"]
        shown = re.search(r"\d{4}-\d\d-\d\d", cell.description)
        if not shown:
            continue
        day = datetime.date.fromisoformat(shown.group(0))
        expected = f"Training {day.strftime('%A')} {day.isoformat()}"
        if wait_for(lambda: find(frame, "panel", expected), 5) is None:
            names = []
            walk_names(frame, names)
            failures.append(f"after choosing {day} no pane is named {expected!r} "
                            f"(Training panes: {[n for n in names if n.startswith('Training ')]})")
        else:
            print("the Today pane follows to", expected)
    return failures


def walk_names(node, names):
    if node is None:
        return
    if node.getRoleName() == "panel":
        names.append(node.name)
    if node.getRoleName() != "table":
        for child in node:
            walk_names(child, names)


def spin_focus(frame):
    """Tab onto a spin field: its focus is the last the reader hears of it, no selection of
    its text comes in between (the reader then drops the focus as a duplicate and says the
    selection: "160 selected", without the field's name)."""
    start = find(frame, "radio button", "km")
    spin = find(frame, "spin button", "Lactate pulse")
    if start is None or spin is None:
        return ["no unit choice or pulse field in the Default layout"]
    events = []

    def record(event):
        try:
            if event.source.getRoleName() == "spin button":
                events.append((event.type, event.detail1))
        except Exception:  # an object gone meanwhile tells nothing
            pass

    start.queryComponent().grabFocus()
    time.sleep(0.5)
    pyatspi.Registry.registerEventListener(
        record, "object:state-changed:focused", "object:text-selection-changed",
        "object:text-caret-moved")
    key("Tab")
    end = time.time() + 2
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.05)
    pyatspi.Registry.deregisterEventListener(
        record, "object:state-changed:focused", "object:text-selection-changed",
        "object:text-caret-moved")
    print("spin field events:", events)
    focus_at = [i for i, (kind, detail) in enumerate(events)
                if kind == "object:state-changed:focused" and detail == 1]
    if not focus_at:
        return [f"Tab onto the pulse field sent it no focus ({describe(focused(frame))})"]
    between = [kind for kind, _ in events[focus_at[0]:focus_at[-1]]
               if kind != "object:state-changed:focused"]
    if between:
        return [f"the pulse field's focus notices have {between} between them"]
    return []


def help_page(frame):
    """F1 puts the focus in the help page, which reads as a document of blocks walked by the
    arrow keys; Tab goes on to the contents and comes back."""
    frame.queryComponent().grabFocus()
    key("F1")

    def document():
        node = focused_anywhere()
        return node if node is not None and node.getRoleName() == "document text" else None

    page = wait_for(document, 15)
    if page is None:
        return [f"F1 did not put the focus in the help page ({describe(focused_anywhere())})"]
    failures = []
    if page.childCount < 2:
        failures.append(f"the help page has {page.childCount} blocks to walk")
    current = [page.getChildAtIndex(i) for i in range(page.childCount)]
    before = next((c.name for c in current if c.getState().contains(pyatspi.STATE_FOCUSED)), None)
    key("Down")
    after = wait_for(lambda: next((c.name for c in (page.getChildAtIndex(i)
                                                     for i in range(page.childCount))
                                   if c.getState().contains(pyatspi.STATE_FOCUSED)), None))
    if before is None or after is None or before == after:
        failures.append(f"Down does not move in the help page ({before!r} -> {after!r})")
    else:
        print("help page:", before, "->", after)
    reached = []
    for _ in range(10):
        key("Tab")
        node = focused_anywhere()
        reached.append(describe(node))
        if node is not None and node.getRoleName() == "document text":
            break
    if not any(r.startswith("tree ") for r in reached):
        failures.append("Tab from the help page never reaches the contents: " + " > ".join(reached))
    if not reached or not reached[-1].startswith("document text"):
        failures.append("Tab does not come back to the help page: " + " > ".join(reached))
    print("Tab from the help page:", " > ".join(reached))
    return failures


def focused_anywhere():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "strivora":
            continue
        for window in app:
            if window is not None and window.getState().contains(pyatspi.STATE_ACTIVE):
                node = focused(window)
                if node is not None:
                    return node
        for window in app:
            node = focused(window) if window is not None else None
            if node is not None:
                return node
    return None


def label_ties(frame):
    """A label names its own group or, ending in a colon, the field after it; the toolkit tied
    each label to the next control made (a group's title to the next group, "hours" to the
    minutes field)."""
    failures = []

    def visit(node):
        if node is None:
            return
        if node.getRoleName() == "label":
            for relation in node.getRelationSet():
                if relation.getRelationType() != pyatspi.RELATION_LABEL_FOR:
                    continue
                for index in range(relation.getNTargets()):
                    target = relation.getTarget(index)
                    text = node.name.strip()
                    if not text.endswith(":") and target.name != text:
                        failures.append(f"label {text!r} names {target.getRoleName()} "
                                        f"{target.name!r}")
        if node.getRoleName() != "table":
            for child in node:
                visit(child)

    visit(frame)
    return failures


def strivora_window(prefix):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "strivora":
            continue
        for window in app:
            if window is not None and window.name.startswith(prefix):
                return window
    return None


def run_page(frame):
    """A run imported from a watch file, opened from the runs list by Enter: its chart is
    described (distance, time, pace, pulse) and the arrow keys step through its kilometres,
    each said as the chart's name; Delete in the list deletes the run, Undo delete brings it
    back."""
    failures = []
    report = wait_for(lambda: strivora_window("Import runs"), 30)
    if report is None:
        return ["the watch file given at start brought no import report"]
    key("Return")
    runs = wait_for(lambda: find(frame, "table", "Runs"))
    if runs is None:
        return ["no runs list on screen"]
    runs.queryComponent().grabFocus()
    time.sleep(0.5)
    key("Return")
    page = wait_for(lambda: strivora_window("Extra run on "))
    if page is None:
        return ["Enter in the runs list opened no run page"]
    chart = wait_for(lambda: find(page, "chart", "Pace, pulse and height"))
    if chart is None:
        return ["the run page has no chart a reader finds"]
    print("run chart:", repr(chart.name), repr(chart.description))
    if not re.match(r"^\d+\.\d\d km in \d:\d\d:\d\d, started at \d\d:\d\d; pace .*; pulse .*",
                    chart.description):
        failures.append(f"the run's chart does not tell the run: {chart.description!r}")
    chart.queryComponent().grabFocus()
    time.sleep(0.3)
    if not chart.getState().contains(pyatspi.STATE_FOCUSED):
        failures.append("the run's chart does not take the focus")
    key("Right")
    first = chart.name
    key("Right")
    second = chart.name
    print("run chart by keyboard:", repr(first), "->", repr(second))
    if not re.match(r"^Pace, pulse and height: km 1: \d:\d\d, pulse \d+, [+-]\d+ m$", first):
        failures.append(f"the first arrow key does not say the first kilometre: {first!r}")
    if not second.startswith("Pace, pulse and height: km 2: "):
        failures.append(f"the next arrow key does not say the second kilometre: {second!r}")
    key("Escape")
    wait_for(lambda: strivora_window("Extra run on ") is None)

    # Deleted at once from the list, brought back by its button: the first row is the run,
    # then the list's word that it has none, then the run again.
    runs.queryComponent().grabFocus()
    time.sleep(0.5)

    def first_cell():
        cell = runs.queryTable().getAccessibleAt(0, 0)
        return cell.name if cell is not None else ""

    before = first_cell()
    key("Delete")
    if wait_for(lambda: first_cell() != before, 5) is False:
        failures.append(f"Delete in the runs list did not delete the run ({before!r} stayed)")
    print("runs list after Delete:", repr(first_cell()))
    undo = wait_for(lambda: find(frame, "push button", "Undo delete"))
    if undo is None:
        failures.append("no Undo delete after deleting a run")
    else:
        # Pressed from the keyboard: the button leaves, and the focus must not go with it.
        undo.queryComponent().grabFocus()
        time.sleep(0.5)
        key("space")
        if wait_for(lambda: first_cell() == before, 5) is False:
            failures.append(f"Undo delete did not bring the run back: {first_cell()!r}")
        if not wait_for(lambda: focused_anywhere() == runs, 5):
            now = focused_anywhere()
            where = f"{now.getRoleName()} {now.name!r}" if now is not None else "nowhere"
            failures.append(f"after Undo delete the focus is not back in the runs list: {where}")
    return failures


def do_action(node):
    node.queryAction().doAction(0)
    time.sleep(0.5)


def plan_name_follows(frame):
    """After Update the plan's pane is named after the plan it shows: a screen reader says the
    name at every F6 into it."""
    medium = find(frame, "radio button", "Medium")
    update = find(frame, "push button", "Update")
    if medium is None or update is None:
        return ["no level choice or Update button in the Default layout"]
    before = find(frame, "panel", "Plan for ")
    if before is None or "Low level" not in before.name:
        return [f"the plan's pane is not named after a Low plan at start "
                f"({before.name if before else None!r})"]
    do_action(medium)
    do_action(update)
    named = wait_for(lambda: (lambda n: n if n is not None and "Medium level" in n.name else None)(
        find(frame, "panel", "Plan for ")), 5)
    if named is None:
        now = find(frame, "panel", "Plan for ")
        return [f"after Update to a Medium plan the plan's pane is named "
                f"{now.name if now else None!r}"]
    print("after Update the plan's pane reads as:", named.name)
    return []


def focus_after_answer(frame):
    """Apply in the proposal's bar leaves the focus in the day's training, not nowhere."""
    apply = wait_for(lambda: find(frame, "push button", "Apply"), 10)
    if apply is None:
        return ["no proposal with Apply in the Training layout"]
    # By Tab from the day's training, as a keyboard user gets there.
    today = find(frame, "table", "Today")
    if today is None:
        return ["no day's training in the Training layout"]
    today.queryComponent().grabFocus()
    time.sleep(0.3)
    walked = []
    for _ in range(8):
        if apply.getState().contains(pyatspi.STATE_FOCUSED):
            break
        key("Tab")
        walked.append(describe(focused(frame)))
    else:
        return ["Tab from the day's training does not reach Apply: " + " > ".join(walked)]
    key("space")
    time.sleep(1)
    now = wait_for(lambda: focused(frame), 5)
    if now is None or not now.getState().contains(pyatspi.STATE_SHOWING):
        return [f"after Apply the focus is lost ({describe(now)})"]
    if now.getRoleName() != "table" or now.name != "Today":
        return [f"after Apply the focus is on {describe(now)}, not on the day's training"]
    print("after Apply the focus is on", describe(now))
    return []


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def holds(outer, inner):
    ox, oy, ow, oh = outer
    ix, iy, iw, ih = inner
    return ox <= ix and oy <= iy and ix + iw <= ox + ow and iy + ih <= oy + oh


def clipped_by(node):
    """The first object around `node` that does not hold it whole: a pane given less than
    its controls need lays them out beyond its edge, where the toolkit cuts them off."""
    box = extents(node)
    around = node.parent
    while around is not None and around.getRoleName() != "application":
        outer = extents(around)
        if outer[2] > 0 and outer[3] > 0 and not holds(outer, box):
            return around
        around = around.parent
    return None


def buttons_in_view(frame, plan_name, today_name, names):
    """On the day with the longest training in view, the named buttons are on screen whole.
    The cursor of the table `plan_name` walks down from today until the day's training (the
    table `today_name`) has four sections or more, or the most of the days walked."""
    plan = find(frame, "table", plan_name)
    today = find(frame, "table", today_name)
    if plan is None or today is None:
        return ["no training table or day's training in the layout"]
    plan.queryComponent().grabFocus()
    time.sleep(0.3)
    most = today.queryTable().nRows
    for _ in range(21):
        if most >= 9:
            break
        key("Down")
        time.sleep(0.3)
        most = max(most, today.queryTable().nRows)
    while today.queryTable().nRows < most:
        key("Up")
        time.sleep(0.3)
    print(f"the day's training has {today.queryTable().nRows} rows")
    failures = []
    for name in names:
        button = find(frame, "push button", name)
        if button is None or button.name != name:
            failures.append(f"no button {name!r}")
            continue
        around = clipped_by(button)
        if around is not None:
            failures.append(f"{name!r} at {extents(button)} lies outside "
                            f"{describe(around)} at {extents(around)}")
    return failures
