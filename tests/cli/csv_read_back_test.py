#!/usr/bin/env python3
"""The chart's CSV as a spreadsheet reads it: `pitwise chart --speed 5500 33 --format csv` read
back with Python's csv module, under a "." and a "," decimal mark, every cell of every table a
number once the mark is taken as the point.

    csv_read_back_test.py PITWISE
"""
import csv
import io
import subprocess
import sys
import unittest

PITWISE = None
ROWS, COLUMNS = 49, 12
TABLES = ("Gear ratio", "Speed in mph", "Speed in km/h")


def chart_csv(mark):
    result = subprocess.run(
        [PITWISE, "--decimal-mark", mark, "chart", "--speed", "5500", "33", "--format", "csv"],
        env={"LC_ALL": "C", "PATH": "/usr/bin:/bin"}, capture_output=True, check=True)
    return result.stdout.decode("utf-8")


def number(text, mark):
    """The cell as a spreadsheet in that mark's region reads it: a number, or a ValueError."""
    if mark == "," and "." in text:
        raise ValueError(f"{text!r} has a point under a comma mark")
    return float(text.replace(mark, "."))


class CsvReadBackTest(unittest.TestCase):
    def read(self, mark):
        text = chart_csv(mark)
        self.assertTrue(text.endswith("\r\n"))
        separator = ";" if mark == "," else ","
        records = list(csv.reader(io.StringIO(text, newline=""), delimiter=separator,
                                  strict=True))
        tables = {}
        for i, record in enumerate(records):
            if len(record) == 1 and record[0] in TABLES:
                tables[record[0]] = records[i + 1:i + 1 + ROWS]
        self.assertEqual(sorted(tables), sorted(TABLES))
        head = {r[0]: r[1] for r in records[1:] if len(r) == 2}
        return head, tables

    def check(self, mark):
        head, tables = self.read(mark)
        self.assertEqual(head["RPMs"], "5500")
        self.assertEqual(number(head["Tire Cir."], mark), 33.0)
        for name, table in tables.items():
            with self.subTest(mark=mark, table=name):
                self.assertEqual(len(table), ROWS)
                for row, record in enumerate(table):
                    self.assertEqual(len(record), COLUMNS, f"row {row}")
                    for column, cell in enumerate(record):
                        if row == 0 and column == 0:
                            self.assertEqual(cell, "")
                            continue
                        self.assertEqual(cell, cell.strip(), f"{name} {column},{row}")
                        number(cell, mark)
                # The headings: 9 to 19 engine teeth, 53 to 100 axle teeth.
                self.assertEqual([number(c, mark) for c in table[0][1:]], list(range(9, 20)))
                self.assertEqual([number(r[0], mark) for r in table[1:]], list(range(53, 101)))
        # 60 axle teeth (row 8), 15 engine teeth (column 7): 60 / 15 = 4.00; 5500 x 15 / 60 x 33
        # = 45375 inches a minute, / 1056 = 42.969 mph, x 1.609344 = 69.152 km/h.
        self.assertEqual(number(tables["Gear ratio"][8][7], mark), 4.00)
        self.assertEqual(number(tables["Speed in mph"][8][7], mark), 42.969)
        self.assertEqual(number(tables["Speed in km/h"][8][7], mark), 69.152)
        # 53 / 9 = 5.888..., shown as 5.89.
        self.assertEqual(number(tables["Gear ratio"][1][1], mark), 5.89)

    def test_point(self):
        self.check(".")

    def test_comma(self):
        self.check(",")


if __name__ == "__main__":
    PITWISE = sys.argv.pop(1)
    unittest.main()
