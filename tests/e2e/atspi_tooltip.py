#!/usr/bin/python3
"""Prints the text of the running program's tool tip, read over AT-SPI as a
screen reader reads it, once one shows (within 20 s).

Usage: atspi_tooltip.py   (the program runs, on the session's accessibility bus)
Exit status 0 when a tool tip showed, 1 otherwise."""

import sys
import time

import pyatspi

APP = "tallamor"


def tooltip():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != APP:
            continue
        for i in range(app.childCount):
            window = app.getChildAtIndex(i)
            if window is not None and window.getRoleName() == "tool tip":
                return window.name
    return None


end = time.time() + 20
while time.time() < end:
    text = tooltip()
    if text:
        print(text)
        sys.exit(0)
    time.sleep(0.2)
sys.exit("atspi_tooltip: no tool tip showed")
