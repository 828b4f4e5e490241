"""The keyboard walk: Tab from the settings reaches the training table and leaves it,
Shift+Tab leaves it backwards, the arrow keys move the race date, F6 goes to the next pane's
table, the arrow keys move in the chart."""
import subprocess
import time

import pyatspi


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)
    time.sleep(0.25)


def focused(root):
    """The object with the focus; inside a table, the table itself."""
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            return node
        # An object the window took down while the walk went by has no children any more
        # (AT-SPI says -1 of them).
        if node.getRoleName() != "table" and node.childCount > 0:
            stack.extend(node[i] for i in range(node.childCount))
    return None


def describe(node):
    if node is None:
        return "nothing"
    if not node.name and node.parent is not None:
        # An unnamed object is told by where it is.
        return f"{node.getRoleName()} in {describe(node.parent)}"
    return f"{node.getRoleName()} {node.name!r}"


def inside(node, ancestor_name):
    while node is not None:
        if node.name == ancestor_name:
            return True
        node = node.parent
    return False


def find(root, role, prefix):
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        if node.getRoleName() == role and node.name.startswith(prefix):
            return node
        # An object the window took down while the walk went by has no children any more
        # (AT-SPI says -1 of them).
        if node.getRoleName() != "table" and node.childCount > 0:
            stack.extend(node[i] for i in range(node.childCount))
    return None


def run(frame):
    """Checks what the layout on screen has: the settings and table, the chart."""
    failures = []
    window = subprocess.run(["xdotool", "search", "--name", "^Strivora v"], check=True,
                            capture_output=True, text=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False)
    start = find(frame, "radio button", "Marathon")
    if start is not None and start.getState().contains(pyatspi.STATE_SHOWING):
        failures += walk_settings_and_table(frame, start)
    chart = find(frame, "chart", "Weekly load")
    if chart is not None and chart.getState().contains(pyatspi.STATE_SHOWING):
        failures += read_chart(chart)
    return failures


def walk_settings_and_table(frame, start):
    failures = []
    start.queryComponent().grabFocus()
    time.sleep(0.3)
    if not focused(frame) or focused(frame).getRoleName() != "radio button":
        return [f"the distance choice did not take the focus ({describe(focused(frame))})"]

    walk = []
    reached = left = False
    for _ in range(40):
        key("Tab")
        node = focused(frame)
        walk.append(describe(node))
        if node is not None and node.getRoleName() == "table" and node.name == "Training table":
            reached = True
        elif reached and node is not None:
            left = True
            break
    if not reached:
        failures.append("Tab from the settings never reached the training table: "
                        + " > ".join(walk))
    elif not left:
        failures.append("Tab did not leave the training table: " + " > ".join(walk))

    if reached:
        find(frame, "table", "Training table").queryComponent().grabFocus()
        time.sleep(0.3)
        key("shift+Tab")
        node = focused(frame)
        if node is None or node.name == "Training table":
            failures.append(f"Shift+Tab did not leave the training table ({describe(node)})")

    calendar = find(frame, "calendar", "Race date: ")
    calendar.queryComponent().grabFocus()
    time.sleep(0.3)
    before = calendar.name
    key("Right")
    if calendar.name == before:
        failures.append(f"the arrow keys do not move the race date: {before!r}")
    key("Left")

    start.queryComponent().grabFocus()
    time.sleep(0.3)
    key("F6")
    node = focused(frame)
    if node is None or inside(node, "Race settings"):
        failures.append(f"F6 did not leave the settings pane ({describe(node)})")
    # The zones pane beside it is entered at its table, not at the choice of earlier zones
    # above it.
    elif node.getRoleName() != "table" or node.name != "Zones":
        failures.append(f"F6 from the settings reached {describe(node)}, not the zone table")

    print("keyboard walk:", " > ".join(walk))
    return failures


def read_chart(chart):
    failures = []
    chart.queryComponent().grabFocus()
    time.sleep(0.3)
    if not chart.getState().contains(pyatspi.STATE_FOCUSED):
        failures.append("the chart does not take the focus")
    before = chart.name
    key("Right")
    if chart.name == before:
        key("Left")
    if chart.name == before:
        failures.append(f"the arrow keys do not move between weeks: {before!r}")
    print("chart by keyboard:", before, "->", chart.name)
    return failures
