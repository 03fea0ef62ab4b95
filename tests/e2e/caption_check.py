#!/usr/bin/python3
"""Checks that a window on a compositor's output has the title bar the
program draws itself: across the window's top, the program's icon at its
left end, the title in its middle and the close button at its right end.

Usage: caption_check.py BEFORE.png AFTER.png
  BEFORE: the output before the window opened; AFTER: with the window.
Prints the window's place, "LEFT TOP RIGHT BOTTOM", and exits with status 0
when the bar is there; says what is missing otherwise."""

import subprocess
import sys
from collections import Counter

PANEL = 40  # the desktop's panel at the top of the output, and its clock
ICON_BLUE = (0x2E, 0x55, 0x97)  # the keypad icon's keys


def pixels(path):
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                          capture_output=True, text=True).stdout.split()
    width, height = int(size[0]), int(size[1])
    raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                         capture_output=True).stdout
    return width, height, lambda x, y: tuple(raw[3 * (y * width + x):3 * (y * width + x) + 3])


def near(colour, wanted):
    return all(abs(a - b) <= 16 for a, b in zip(colour, wanted))


def main():
    width, height, before = pixels(sys.argv[1])
    after_width, after_height, after = pixels(sys.argv[2])
    if (width, height) != (after_width, after_height):
        sys.exit("caption_check: the pictures differ in size")

    # The window: the rows where a wide run of pixels changed (the pointer
    # changes only a few).
    top = bottom = left = right = None
    for y in range(PANEL, height):
        changed = [x for x in range(width) if before(x, y) != after(x, y)]
        if len(changed) > 200:
            if top is None:
                top, left, right = y, changed[0], changed[-1]
            bottom = y
    if top is None:
        sys.exit("caption_check: no window on the output")

    # The bar: below the window's border, at least as tall as a line of text;
    # its background is the colour most of it has.
    bar = range(top + 2, top + 20)
    in_bar = Counter(after(x, y) for y in bar for x in range(left + 2, right - 1))
    bar_colour = in_bar.most_common(1)[0][0]

    def dark(colour):  # drawn on the bar: text, the close button's cross
        return sum(colour) < sum(bar_colour) - 150

    def count(xs, test):
        return sum(1 for y in bar for x in xs if test(after(x, y)))

    third = (right - left) // 3
    failures = []
    if count(range(left, left + 40), lambda c: near(c, ICON_BLUE)) < 5:
        failures.append("no icon at the left end")
    if count(range(left + third, right - third), dark) < 20:
        failures.append("no title in the middle")
    if count(range(right - 40, right), dark) < 5:
        failures.append("no close button at the right end")
    if failures:
        sys.exit("caption_check: " + "; ".join(failures))
    print(left, top, right, bottom)


main()
