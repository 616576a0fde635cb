"""Reads the accessibility tree of the running calculator through AT-SPI, as a screen reader
does, and checks that every input is named by the label beside it and that the windows and the
About box's links have their proper roles.

Usage: accessibility_tree.py FACTS-FILE STAGE
  FACTS-FILE  the output of kv_window_facts ("key value" lines)
  STAGE       "calculator" (the calculator window) or "about" (the About box, open)
Waits for what it looks for (the program registers with the accessibility bus on its own time)
and gives up after a deadline; exits 0 when everything is found, 1 with the missing entries.
"""

import sys
import time

import pyatspi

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


def main():
    facts = read_facts(sys.argv[1])
    stage = sys.argv[2]
    if stage == "calculator":
        wanted = [("frame", facts["calculator_title"][0])] + CALCULATOR_ENTRIES
    else:
        wanted = [("dialog", facts["about_title"][0]), ("push button", "OK")]
        wanted += [("link", caption) for caption in facts["about_link"]]
    deadline = time.monotonic() + DEADLINE_SECONDS
    while True:
        found = program_entries()
        missing = [entry for entry in wanted if entry not in found]
        if not missing:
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
