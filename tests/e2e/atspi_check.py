#!/usr/bin/python3
"""Reads the running program's window through AT-SPI, as a screen reader
does. The program has listed the words of 555-1234 and its result list has
the keyboard focus: this presses Down three times, listening for the focus
moving from entry to entry, then prints the tree and checks the names, the
value fields and the result list.

Usage: atspi_check.py   (the program runs, on the session's accessibility bus)
Exit status 0 when every check holds; the failures are listed otherwise."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP = "tallamor"
ENTRIES = 729


def wait_for(what, find, timeout=30):
    end = time.time() + timeout
    while time.time() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.2)
    sys.exit("atspi_check: no " + what)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APP:
            return app
    return None


def states(acc):
    return {pyatspi.stateToString(s) for s in acc.getState().getStates()}


def text_of(acc):
    try:
        return acc.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def describe(acc):
    text = text_of(acc)
    shown = "" if text is None else " text=%r" % text
    return "%s %r%s children=%d [%s]" % (acc.getRoleName(), acc.name, shown, acc.childCount,
                                          ",".join(sorted(states(acc))))


def dump(acc, depth=0):
    print("  " * depth + describe(acc))
    rows = range(acc.childCount)
    if acc.getRoleName() == "list":  # a few rows, not all of them
        rows = sorted({0, 1, 2, 3, 4, acc.childCount - 1} & set(rows))
    for i in rows:
        child = acc.getChildAtIndex(i)
        if child is not None:
            dump(child, depth + 1)


def entries_focused_by_down_keys(presses, timeout=20):
    """The names of the list entries that took the focus while Down was pressed."""
    focused = []

    def on_focus(event):
        if event.source.getRoleName() == "list item" and event.detail1 == 1:
            focused.append(event.source.name)
            if len(focused) == presses:
                GLib.timeout_add(300, pyatspi.Registry.stop)  # any late ones too

    def press():
        subprocess.run(["xdotool", "key", "--delay", "150"] + ["Down"] * presses, check=True)
        return False

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    GLib.timeout_add(500, press)
    GLib.timeout_add(timeout * 1000, pyatspi.Registry.stop)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(on_focus, "object:state-changed:focused")
    return focused


def main():
    app = wait_for("application " + APP + " on the accessibility bus", application)
    heard = entries_focused_by_down_keys(3)
    dialog = app.getChildAtIndex(0)
    controls = [dialog.getChildAtIndex(i) for i in range(dialog.childCount)]
    results = wait_for("result list with %d entries" % ENTRIES, lambda: next(
        (c for c in controls if c.getRoleName() == "list" and c.childCount == ENTRIES), None))
    dump(app)

    failures = []

    def check(ok, what):
        print(("ok: " if ok else "FAILED: ") + what)
        if not ok:
            failures.append(what)

    def named(role, name):
        return next((c for c in controls if c.getRoleName() == role and c.name == name), None)

    check(heard[-3:] == ["JJJ-1ADH", "JJJ-1ADI", "JJJ-1AEG"],
          "each Down moves the focus to the next entry (heard %s)" % heard)
    check(dialog.getRoleName() == "dialog" and dialog.name == "Tallamor", "the dialog is 'Tallamor'")
    check(len(controls) == 31, "31 controls")
    check(not [c.name for c in controls if c.name.startswith("IDC_")], "no control named by its id")
    check(named("text", "Number or word") is not None, "the entry field is 'Number or word'")
    check(named("push button", "Dash") and named("push button", "Delete"), "keys 'Dash' and 'Delete'")

    for label, value in (("Permuted Number/Word:", "555-1234"), ("Total Permutations:", "729")):
        field = next((c for c in controls if c.name == label and text_of(c) == value), None)
        check(field is not None, "value field %r shows %r" % (label, value))
        if field is not None:
            by = [r.getTarget(0).name for r in field.getRelationSet()
                  if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
            check(by == [label], "%r is labelled by its label" % label)

    check(results.name == "Results", "the list is 'Results'")
    check("manages descendants" in states(results), "the list manages its descendants")
    table = results.queryTable()
    check(table.nRows == ENTRIES and table.nColumns == 1, "the table has %d rows" % ENTRIES)
    check(list(table.getSelectedRows()) == [3], "the fourth entry is selected")
    first, fourth, last = (results.getChildAtIndex(i) for i in (0, 3, ENTRIES - 1))
    check(first.getRoleName() == "list item" and first.name == "JJJ-1ADG", "first entry JJJ-1ADG")
    check(last.name == "LLL-1CFI", "last entry LLL-1CFI")
    check({"selected", "focused"} <= states(fourth), "the fourth entry is selected and focused")
    check(fourth.getIndexInParent() == 3, "the fourth entry knows its place")
    check("showing" in states(first) and "showing" not in states(last),
          "only the rows in view are showing")

    if failures:
        sys.exit("atspi_check: %d failed" % len(failures))


main()
