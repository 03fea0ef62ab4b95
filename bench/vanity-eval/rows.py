"""The rows of numbers.tsv as evaluate and fit-weights read them.

Each North American number is dialled as the network routes it (1 + 10
digits; extra letters are dropped) and written as people write it
(1-800-356-9377); one of another country is written with + and its country
code, its digits whole (their plans differ in length, so letters past the
number are not dropped). A spelling with Q or Z is searched on the modern
keypad. A fifth of the rows, chosen by a hash of the spelling (so a row stays
where it is as the file grows), is held out: never looked at to choose a
rule or a weight, and reported apart.
"""
import csv
import hashlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))


def normal(spelling):
    return "".join(c for c in spelling.upper() if c.isalnum())


def held_out(row):
    return hashlib.sha256(normal(row["spelling"]).encode()).digest()[0] % 5 == 0


def read_rows():
    """Each row with number (as tallamor-cli takes it), expected (letters and
    digits), keypad, abroad and held_out added."""
    with open(os.path.join(HERE, "numbers.tsv"), newline="", encoding="utf-8") as f:
        for row in csv.DictReader(f, delimiter="\t"):
            digits = row["digits"]
            row["abroad"] = row["spelling"].startswith("+")
            if row["abroad"]:
                row["number"] = "+" + digits
            elif digits.startswith("1") and len(digits) >= 11:
                dialled = digits[:11]
                row["number"] = f"{dialled[0]}-{dialled[1:4]}-{dialled[4:7]}-{dialled[7:]}"
            else:
                print(f"{row['spelling']}: not a North American number", file=sys.stderr)
                continue
            row["expected"] = normal(row["spelling"])
            row["keypad"] = "modern" if any(c in row["expected"] for c in "QZ") else "classic"
            row["held_out"] = held_out(row)
            yield row
