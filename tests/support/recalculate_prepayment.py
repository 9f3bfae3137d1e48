"""Changes the inputs of the sheet 提前还款 in copies of a handed workbook, as a user would (the
month, the amount, 方式, and inputs that make no sense), has a spreadsheet engine we did not write
recalculate every copy, and holds every result and every month against the same worked out in
exact fractions, to the fen; bad inputs must show their message and no error value anywhere.

Usage: recalculate_prepayment.py ENGINE FILE.xlsx PRINCIPAL RATE MONTHS PAYMENT INTEREST
ENGINE is libreoffice (headless, told to recalculate every file it loads) or gnumeric
(ssconvert --recalc); the loan as read_prepayment_with_openpyxl.py takes it."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from fractions import Fraction

import openpyxl

import prepayment_oracle as oracle
import prepayment_sheet as sheet_of

# LibreOffice keeps the results a file stores unless told to recalculate on load.
RECALCULATE_ON_LOAD = """<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry"
 xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="OOXMLRecalcMode"
 oor:op="fuse"><value>0</value></prop></item>
</oor:items>
"""


def half_fen_amount(loan, month):
    """A lump sum after the month that leaves a principal whose interest at the loan's rate is an
    exact half fen, or None where none is near."""
    rate = Fraction(loan.rate) / 100
    owed = loan.owed_before(month)
    start = oracle.fen(owed) // 2
    for left in range(start, start + 200000):
        if (left * rate).denominator == 2:
            return float(sheet_of.decimal(owed - Fraction(left, 100)))
    return None


def variants(loan):
    """(name, month, amount, way) of the inputs a user may type."""
    n = loan.months
    month, amount, way = loan.defaults()
    owed = loan.owed_before(month)
    cases = [
        ("as handed", month, amount, way),
        ("the amount doubled", month, 2 * amount, way),
        ("the payment lowered after the 3rd month", 3, amount / 2, oracle.LOWER),
        ("the first month", 1, loan.principal / 4, oracle.SHORTEN),
        ("the last month but one, shorter", n - 1, 100.0, oracle.SHORTEN),
        ("the last month but one, lower", n - 1, 100.0, oracle.LOWER),
        ("everything paid off", month, float(Fraction(oracle.fen(owed), 100)), oracle.LOWER),
        ("nothing paid early", month, 0.0, oracle.SHORTEN),
        ("month 0", 0, amount, way),
        ("the term's last month", n, amount, way),
        ("a month between months", 2.5, amount, way),
        ("a month in words", "十二", amount, way),
        ("no month", None, amount, way),
        ("a negative amount", month, -1.0, way),
        ("an amount in words", month, "一万", way),
        ("no amount", month, None, way),
        ("a fen above what is owed", month, float(Fraction(oracle.fen(owed) + 1, 100)), way),
        ("another way", month, amount, "提前结清"),
        ("no way", month, amount, None),
    ]
    half = half_fen_amount(loan, month)
    if half is not None:
        cases.append(("a half fen of interest", month, half, oracle.LOWER))
    return cases


def recalculate(engine, files, out):
    """Each file recalculated by the engine, written into `out` under its own name."""
    if engine == "libreoffice":
        profile = os.path.join(out, "profile")
        os.makedirs(os.path.join(profile, "user"))
        with open(os.path.join(profile, "user", "registrymodifications.xcu"), "w") as settings:
            settings.write(RECALCULATE_ON_LOAD)
        subprocess.run(["soffice", f"-env:UserInstallation=file://{profile}", "--headless",
                        "--convert-to", "xlsx", "--outdir", out, *files],
                       check=True, capture_output=True)
    else:
        for file in files:
            subprocess.run(["ssconvert", "--recalc", file,
                            os.path.join(out, os.path.basename(file))],
                           check=True, capture_output=True)


class Recalculated(unittest.TestCase):
    engine = None
    args = None

    @classmethod
    def setUpClass(cls):
        path, principal, rate, months, payment, interest = cls.args
        cls.work = tempfile.mkdtemp()
        handed = openpyxl.load_workbook(path, data_only=True)
        cls.stored = handed[sheet_of.SHEET]
        cls.loan = sheet_of.Loan(principal, rate, int(months), payment, interest,
                                 cls.stored["B6"].value)
        cls.cases = variants(cls.loan)
        files = []
        for i, (_, month, amount, way) in enumerate(cls.cases):
            book = openpyxl.load_workbook(path)
            inputs = book[sheet_of.SHEET]
            for address, value in zip(sheet_of.INPUTS, (month, amount, way)):
                inputs[address].value = value
            files.append(os.path.join(cls.work, f"variant{i}.xlsx"))
            book.save(files[-1])
        out = os.path.join(cls.work, "out")
        os.mkdir(out)
        recalculate(cls.engine, files, out)
        cls.results = [openpyxl.load_workbook(os.path.join(out, os.path.basename(f)),
                                              data_only=True)[sheet_of.SHEET] for f in files]

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work)

    def test_every_result_and_month_to_the_fen(self):
        for (name, month, amount, way), result in zip(self.cases, self.results):
            with self.subTest(name):
                cells = sheet_of.expected(self.loan, month, amount, way)
                self.assertEqual(sheet_of.differences(result, cells), [])
                self.assertEqual(sheet_of.error_values(result), [])

    def test_changed_inputs_were_recalculated(self):
        """Most changed inputs must show other than what the file stored for those it started
        with, so that the engine's figures, which are right, were figured by it."""
        changed = [name for name, month, amount, way in self.cases[1:]
                   if sheet_of.differences(self.stored, sheet_of.expected(self.loan, month,
                                                                           amount, way))]
        self.assertGreater(len(changed), len(self.cases) // 2, changed)

    def test_bad_inputs_blank_every_month(self):
        for (name, month, amount, way), result in zip(self.cases, self.results):
            message = result[sheet_of.MESSAGE].value
            if not message or message.startswith("按原月供"):
                continue
            with self.subTest(name):
                shown = [cell.value for row in result.iter_rows(
                    min_row=sheet_of.LUMP_SUM_ROW, max_col=len(sheet_of.COLUMNS)) for cell in row]
                self.assertEqual([v for v in shown if v not in (None, "")], [])


if __name__ == "__main__":
    Recalculated.engine = sys.argv[1]
    Recalculated.args = sys.argv[2:8]
    del sys.argv[1:8]
    unittest.main(verbosity=2)
