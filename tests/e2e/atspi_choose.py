#!/usr/bin/python3
"""Reads the running program's Choose window through AT-SPI, as a screen
reader does: its find field and its table of numbers, named, and the cells of
the table's first row.

Usage: atspi_choose.py NUMBER SPELLING
   (the program runs on the session's accessibility bus with the window open)
Exit status 0 when the table's first row is NUMBER, spelled SPELLING."""

import sys
import time

import pyatspi

APP = "tallamor"
TITLE = "Choose a number"


def find(node, test, depth=0):
    if node is None or depth > 8:
        return None
    if test(node):
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), test, depth + 1)
        if found is not None:
            return found
    return None


def window():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != APP:
            continue
        for i in range(app.childCount):
            child = app.getChildAtIndex(i)
            if child is not None and child.name == TITLE:
                return child
    return None


def main():
    number, spelling = sys.argv[1:3]
    end = time.time() + 30
    table = None
    while time.time() < end:
        shown = window()
        table = find(shown, lambda n: n.getRoleName() == "table" and n.name == "Numbers")
        if table is not None and table.queryTable().nRows > 0:
            break
        time.sleep(0.2)
    if table is None:
        sys.exit("atspi_choose: no Choose window with a table named Numbers")
    cells = table.queryTable()
    first = [cells.getAccessibleAt(0, c).name for c in range(cells.nColumns)]
    headers = [cells.getColumnHeader(c).name if cells.getColumnHeader(c) else ""
               for c in range(cells.nColumns)]
    print("table %r: %d rows, columns %r; first row %r" % (table.name, cells.nRows, headers, first))
    failures = []
    if first[:2] != [number, spelling]:
        failures.append("the first row is %r" % first)
    if headers != ["Number", "Spelling", "Score", "Dial"]:
        failures.append("the columns are %r" % headers)
    field = find(window(), lambda n: n.getRoleName() == "text" and n.name == "Find")
    if field is None:
        failures.append("no text field named Find")
    if failures:
        sys.exit("atspi_choose: " + "; ".join(failures))


main()
