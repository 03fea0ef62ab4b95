#!/usr/bin/python3
"""Reads the running program's Spellings window through AT-SPI, as a screen
reader does: its spellings list, read as a list whose rows are named by
their spellings and described by their words and the digits to dial.

Usage: atspi_spellings.py SPELLING DESCRIPTION
   (the program runs on the session's accessibility bus with the window open)
Exit status 0 when the list's first row is SPELLING with DESCRIPTION."""

import sys
import time

import pyatspi

APP = "tallamor"


def spellings_list():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != APP:
            continue
        for i in range(app.childCount):
            window = app.getChildAtIndex(i)
            if window is None or window.name != "Spellings":
                continue
            for j in range(window.childCount):
                child = window.getChildAtIndex(j)
                if child is not None and child.getRoleName() == "list" and child.childCount > 0:
                    return window, child
    return None


def main():
    spelling, description = sys.argv[1:3]
    end = time.time() + 30
    found = None
    while found is None and time.time() < end:
        found = spellings_list()
        time.sleep(0.2)
    if found is None:
        sys.exit("atspi_spellings: no Spellings window with a list of spellings")
    window, rows = found
    first = rows.getChildAtIndex(0)
    print("%s %r: list %r of %d rows; first: %s %r, %r" % (
        window.getRoleName(), window.name, rows.name, rows.childCount, first.getRoleName(),
        first.name, first.description))
    failures = []
    if rows.name != "Spellings":
        failures.append("the list is named %r" % rows.name)
    if first.getRoleName() != "list item" or first.name != spelling:
        failures.append("the first row is %s %r" % (first.getRoleName(), first.name))
    if first.description != description:
        failures.append("the first row is described %r" % first.description)
    if failures:
        sys.exit("atspi_spellings: " + "; ".join(failures))


main()
