"""Holds the prepayments that calc plans against the same prepayments worked out in exact fractions
(tests/support/prepayment_oracle.py): every figure to the fen, every month.

Usage: prepayments_against_fractions.py COMMAND...; the command of print_prepayments (under Wine
for the Windows build)."""
import json
import os
import subprocess
import sys
import unittest
from fractions import Fraction

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import prepayment_oracle as oracle  # noqa: E402

SHORTEN, LOWER = oracle.SHORTEN, oracle.LOWER
WAYS = {SHORTEN: "shorten", LOWER: "lower"}


class Loan:
    def __init__(self, principal, rate, months, payment):
        self.principal, self.rate, self.months, self.payment = principal, rate, months, payment

    def owed_after(self, month, less=0):
        """The table's balance after the month, less an amount, as a decimal text to 12 places."""
        table = oracle.table_after_months(float(self.principal), float(self.rate),
                                          float(self.payment), self.months)
        owed = Fraction(table[month - 1][0]) - Fraction(less)
        places = round(owed * 10**12)
        sign = "-" if places < 0 else ""
        return f"{sign}{abs(places) // 10**12}.{abs(places) % 10**12:012d}"


# 10 万 at 0.3675 % a month over one and over thirty years, with the window's payments.
ONE_YEAR = Loan("100000", "0.3675", 12, "8533.73")
THIRTY_YEARS = Loan("100000", "0.3675", 360, "501.35")
# The bank's published case: 1,249,000 at 5.88 % a year (0.49 % a month) over 30 years.
BANK = Loan("1249000", "0.49", 360, "7392.30")
INTEREST_FREE = Loan("100000", "0", 12, "8333.33")
# Payments typed by hand: one that barely pays the first month's interest of 367.50, one that
# does not.
HAND_TYPED = Loan("100000", "0.3675", 12, "400")
BELOW_INTEREST = Loan("100000", "0.3675", 12, "300")


def half_fen_interest_amount():
    """A lump sum after the 6th month of ONE_YEAR that leaves a principal whose interest is an
    exact half fen: 47,000.00 × 0.3675 % = 172.725."""
    return ONE_YEAR.owed_after(6, less=47000)


CASES = [
    # name, loan, after month, amount, way, months the sheet holds
    ("defaults of a year, shorter", ONE_YEAR, 6, "10000", SHORTEN, 12),
    ("defaults of a year, lower", ONE_YEAR, 6, "10000", LOWER, 12),
    ("thirty years, shorter", THIRTY_YEARS, 12, "10000", SHORTEN, 360),
    ("thirty years, lower", THIRTY_YEARS, 12, "10000", LOWER, 360),
    ("bank, shorter", BANK, 38, "150000", SHORTEN, 360),
    ("bank, lower", BANK, 38, "150000", LOWER, 360),
    ("first month, shorter", THIRTY_YEARS, 1, "50000", SHORTEN, 360),
    ("first month, lower", THIRTY_YEARS, 1, "50000", LOWER, 360),
    ("last month, shorter", THIRTY_YEARS, 359, "100", SHORTEN, 360),
    ("last month, lower", ONE_YEAR, 11, "100", LOWER, 12),
    ("pays everything off", ONE_YEAR, 6, ONE_YEAR.owed_after(6), SHORTEN, 12),
    ("pays everything off, lower", BANK, 100, BANK.owed_after(100), LOWER, 360),
    ("less than half a fen short of everything", ONE_YEAR, 6, ONE_YEAR.owed_after(6, "0.004"),
     LOWER, 12),
    ("a fen short of everything", ONE_YEAR, 6, ONE_YEAR.owed_after(6, "0.01"), LOWER, 12),
    ("a fraction of a fen", ONE_YEAR, 3, "1234.5678", SHORTEN, 12),
    ("nothing paid early", THIRTY_YEARS, 12, "0", SHORTEN, 360),
    ("interest free, shorter", INTEREST_FREE, 6, "10000", SHORTEN, 12),
    ("interest free, lower", INTEREST_FREE, 6, "10000", LOWER, 12),
    ("a half fen of interest", ONE_YEAR, 6, half_fen_interest_amount(), LOWER, 12),
    ("months run out", HAND_TYPED, 1, "1000", SHORTEN, 12),
    ("month 0", ONE_YEAR, 0, "10000", SHORTEN, 12),
    ("the term's last month", ONE_YEAR, 12, "10000", SHORTEN, 12),
    ("negative amount", ONE_YEAR, 6, "-1", LOWER, 12),
    ("a fen above what is owed", ONE_YEAR, 6, ONE_YEAR.owed_after(6, "-0.01"), SHORTEN, 12),
    ("payment below the interest", BELOW_INTEREST, 1, "0.01", SHORTEN, 12),
    ("payment below the interest, lowered instead", BELOW_INTEREST, 1, "0.01", LOWER, 12),
]


def run_program(command, cases):
    lines = "".join(f"{loan.principal} {loan.rate} {loan.months} {loan.payment} {after} {amount} "
                    f"{WAYS[way]} {rows}\n" for _, loan, after, amount, way, rows in cases)
    done = subprocess.run(command, input=lines, capture_output=True, text=True, check=True)
    return [json.loads(line) for line in done.stdout.splitlines()]


class Prepayments(unittest.TestCase):
    command = None

    @classmethod
    def setUpClass(cls):
        cls.planned = dict(zip((c[0] for c in CASES), run_program(cls.command, CASES)))

    def test_every_case_to_the_fen(self):
        for name, loan, after, amount, way, rows in CASES:
            with self.subTest(name):
                expected = oracle.plan(float(loan.principal), loan.rate, loan.months, loan.payment,
                                       after, amount, way, rows)
                got = self.planned[name]
                got["months"] = [tuple(m) for m in got.get("months", [])]
                if "months" not in expected:
                    got.pop("months")
                self.assertEqual(got, expected)

    def test_the_cases_reach_what_they_are_named_for(self):
        """Against the oracle alone, so that a case that stopped testing its edge shows."""
        plans = {name: oracle.plan(float(loan.principal), loan.rate, loan.months, loan.payment,
                                   after, amount, way, rows)
                 for name, loan, after, amount, way, rows in CASES}
        self.assertEqual(plans["pays everything off"]["months"], [])
        self.assertEqual(plans["less than half a fen short of everything"]["owed_after"], 0)
        self.assertEqual(plans["a fen short of everything"]["owed_after"], 1)
        self.assertFalse(plans["months run out"]["paid_off"])
        self.assertEqual(len(plans["months run out"]["months"]), 12)
        half = plans["a half fen of interest"]["months"][0]
        self.assertEqual((half[1], half[3]), (4700000, 17273))
        self.assertEqual(plans["last month, lower"]["months"][-1][0], 12)
        self.assertEqual(len(plans["last month, lower"]["months"]), 1)
        self.assertEqual(plans["month 0"], {"problem": oracle.MONTH_OUTSIDE_TERM})
        self.assertEqual(plans["payment below the interest"],
                         {"problem": oracle.PAYMENT_BELOW_INTEREST})
        self.assertTrue(plans["payment below the interest, lowered instead"]["paid_off"])

    def test_the_banks_figures(self):
        """The bank pays 7,392.2984… a month, the table 7,392.30: 1,046,005.01 left for the bank,
        seven fen less for the table; both keep 242 months or pay 6,465.17 over 322."""
        shorter, lower = self.planned["bank, shorter"], self.planned["bank, lower"]
        self.assertEqual(shorter["owed_after"], 104600494)
        self.assertEqual(len(shorter["months"]), 242)
        self.assertLess(shorter["months"][-1][2], 739230)
        self.assertEqual(lower["payment"], 646517)
        self.assertEqual(len(lower["months"]), 322)
        rate = Fraction(49, 10000)
        growth = (1 + rate) ** 38
        exact_payment = 1249000 * rate * (1 + rate) ** 360 / ((1 + rate) ** 360 - 1)
        bank_owed = 1249000 * growth - exact_payment * (growth - 1) / rate - 150000
        self.assertEqual(oracle.fen(bank_owed), 104600501)

    def test_loans_out_of_reach_are_no_plan(self):
        for principal, rate, payment in (("0", "0.3675", "8533.73"), ("100000", "-0.1", "8533.73"),
                                         ("100000", "101", "8533.73"), ("100000", "0.3675", "0"),
                                         ("2e12", "0.3675", "1e11"), ("100000", "50", "1")):
            with self.subTest(principal=principal, rate=rate, payment=payment):
                case = ("", Loan(principal, rate, 360, payment), 12, "10000", SHORTEN, 360)
                self.assertEqual(run_program(self.command, [case]),
                                 [{"problem": "kLoanOutOfReach"}])


if __name__ == "__main__":
    Prepayments.command = sys.argv[1:]
    del sys.argv[1:]
    unittest.main(verbosity=2)
