"""Reads the accessibility tree of the running calculator through AT-SPI, as a screen reader
does, and checks that every input is named by the label beside it and that the windows and the
About box's links have their proper roles; the About box opens with the focus on OK and its
links say their targets. In the "typing" stage it types start dates into the window with
xdotool, as a user would, and listens to what a screen reader hears.

Usage: accessibility_tree.py FACTS-FILE STAGE [WINDOW-ID]
  FACTS-FILE  the output of kv_window_facts ("key value" lines)
  STAGE       "calculator" (the calculator window), "about" (the About box, open) or
              "typing" (the calculator window, started on Wednesday 28 February 2024, whose
              X window id follows)
Waits for what it looks for (the program registers with the accessibility bus on its own time)
and gives up after a deadline; exits 0 when everything is found, 1 with the missing entries.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

DEADLINE_SECONDS = 30

# The labels beside the inputs and the result boxes, as the window shows them.
CALCULATOR_ENTRIES = [
    ("spin button", "Start Date:"),
    ("combo box", "Date Convention:"),
    ("combo box", "Day Count Basis:"),
    ("combo box", "Tenor:"),
    ("text", "End Date:"),
    ("text", "Num Days:"),
    ("text", "Num Years:"),
    ("push button", "About"),
    ("status bar", ""),
]


def read_facts(path):
    facts = {}
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            key, _, value = line.rstrip("\n").partition(" ")
            facts.setdefault(key, []).append(value)
    return facts


def entries_under(accessible, found, depth=0):
    """Every (role, name) pair at and below the accessible, depth-first; a bounded depth keeps a
    broken tree from looping."""
    if accessible is None or depth > 20:
        return found
    try:
        found.append((accessible.getRoleName(), accessible.name))
        for index in range(accessible.childCount):
            entries_under(accessible.getChildAtIndex(index), found, depth + 1)
    except Exception:  # an object gone while it was read: read again on the next round
        pass
    return found


def program_entries():
    desktop = pyatspi.Registry.getDesktop(0)
    found = []
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name == "kvdatecalc":
            entries_under(application, found)
    return found


def find(accessible, role, name, depth=0):
    """The first accessible at or below this one with the role and name, or None."""
    if accessible is None or depth > 20:
        return None
    if accessible.getRoleName() == role and accessible.name == name:
        return accessible
    for index in range(accessible.childCount):
        found = find(accessible.getChildAtIndex(index), role, name, depth + 1)
        if found is not None:
            return found
    return None


def program():
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.name == "kvdatecalc":
            return application
    return None


def wait_until(what, check):
    """Runs the event loop until check() gives a true value, which it returns; None at the
    deadline, with the reason printed."""
    deadline = time.monotonic() + DEADLINE_SECONDS
    context = GLib.MainContext.default()
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        try:
            result = check()
        except Exception:  # an object gone while it was read: read again
            result = None
        if result:
            return result
        time.sleep(0.05)
    print(f"typing: {what}", file=sys.stderr)
    return None


def about_facts(facts):
    """OK has the focus as the box opens; each link's description names the address it opens."""
    application = program()
    ok = find(application, "push button", "OK")
    problems = []
    if ok is None or not ok.getState().contains(pyatspi.STATE_FOCUSED):
        problems.append("OK does not have the focus")
    for caption in facts["about_link"]:
        link = find(application, "link", caption)
        if link is None or caption.split("/")[0] not in link.description:
            problems.append(f"the link {caption!r} does not say its target")
    for problem in problems:
        print(f"about: {problem}", file=sys.stderr)
    return not problems


def typing(facts, window):
    """Types into the start date's day as a user does: 31 alone (February 2024 has no 31st, so
    the field keeps 28 February and the status line, which a screen reader hears, says why);
    then 31 Mar 2023, a Friday, whose next day rolls on to Monday 3 April."""
    heard = []

    def listen(event):
        if event.source is not None and event.source.getRoleName() == "status bar":
            heard.append(event.source.name)

    pyatspi.Registry.registerEventListener(listen, "object:property-change:accessible-name")
    x, y = facts["start_date_day"][0].split()

    def type_into_day(*keys):
        subprocess.run(["xdotool", "mousemove", "--window", window, x, y, "click", "1"], check=True)
        for key in keys:
            subprocess.run(["xdotool", "type", "--delay", "50", key], check=True)
        subprocess.run(["xdotool", "key", "Tab"], check=True)

    reason = "There is no 31 February 2024: February 2024 has 29 days"
    type_into_day("31")
    if not wait_until(f"the status line's {reason!r} was not heard", lambda: reason in heard):
        print(f"typing: heard {heard}", file=sys.stderr)
        return False
    type_into_day("31", "mar", "2023")
    end = lambda: find(program(), "text", "End Date:")
    shown = lambda: end().queryText().getText(0, -1) == "03 April 2023"
    return wait_until("31 Mar 2023 typed did not end on 03 April 2023", shown) is not None


def main():
    facts = read_facts(sys.argv[1])
    stage = sys.argv[2]
    if stage == "typing":
        ok = typing(facts, sys.argv[3])
        print("typing: the status line was heard and the typed date counted" if ok else "")
        return 0 if ok else 1
    if stage == "calculator":
        wanted = [("frame", facts["calculator_title"][0])] + CALCULATOR_ENTRIES
    else:
        wanted = [("dialog", facts["about_title"][0]), ("push button", "OK")]
        wanted += [("link", caption) for caption in facts["about_link"]]
    deadline = time.monotonic() + DEADLINE_SECONDS
    while True:
        found = program_entries()
        missing = [entry for entry in wanted if entry not in found]
        if not missing and (stage != "about" or about_facts(facts)):
            print(f"{stage}: found {len(wanted)} entries by role and name")
            return 0
        if time.monotonic() > deadline:
            break
        time.sleep(0.25)
    print(f"{stage}: missing {missing}", file=sys.stderr)
    print("the program's tree:", file=sys.stderr)
    for role, name in found:
        print(f"  [{role}] {name!r}", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
