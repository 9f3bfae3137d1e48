"""Checks the 等额本金 tables the program computes in fen against the same loans computed apart from
it in exact fractions (equal_principal_fractions.py), to the fen in every month and in the totals,
and against the closed forms of the schedule before rounding: the first payment P/n + P·r, the
monthly decrease (P/n)·r and the total interest P·r·(n+1)/2, which the rounded schedule stays
within n fen of.

Usage: equal_principal_in_fractions.py COMMAND...; the command that prints a loan's table, to
which the amount in 万, the monthly rate in percent and the months are added."""
import os
import subprocess
import sys
import unittest
from fractions import Fraction

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "support"))
from equal_principal_fractions import equal_principal, rounded  # noqa: E402

COMMAND = []

# Amount in 万, monthly rate in percent, months.
LOANS = [
    ("10", "0.3675", 12),
    ("100", "0.408333333333", 360),  # 4.9 % a year
    ("10", "0", 12),
    ("7", "0", 360),  # 194.444… yuan a month: the last month takes 1.60 yuan more
    ("12.3456789", "0.31415926535897932384626", 240),  # a fraction of a fen in the loan
    ("-10", "0.3675", 12),  # the window takes a negative amount: the mirror of a loan
    # The largest amounts the window takes: at no interest over a year, and at 0.3675 over one
    # year and over thirty.
    ("1.7976931348623158e304", "0", 12),
    ("1.7554771709309594e304", "0.3675", 12),
    ("9.9602558789173629e303", "0.3675", 360),
]


def program_table(amount, rate, months):
    output = subprocess.run(COMMAND + [amount, rate, str(months)], check=True,
                            capture_output=True, text=True).stdout.split("\n")
    loan = int(output[0].removeprefix("loan "))
    decrease = int(output[1].removeprefix("decrease "))
    rows = [tuple(int(figure) for figure in line.split()) for line in output[2:] if line]
    return loan, decrease, rows


class EqualPrincipal(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tables = {loan: program_table(*loan) for loan in LOANS}

    def test_every_month_to_the_fen(self):
        for loan in LOANS:
            with self.subTest(loan=loan):
                got_loan, got_decrease, got_rows = self.tables[loan]
                want_loan, want_decrease, want_rows = equal_principal(*loan)
                self.assertEqual(got_loan, want_loan)
                self.assertEqual(got_decrease, want_decrease)
                self.assertEqual(len(got_rows), loan[2])
                for month, (got, want) in enumerate(zip(got_rows, want_rows), 1):
                    self.assertEqual(got, want, f"month {month}")

    def test_principal_repaid_comes_to_the_loan(self):
        for loan in LOANS:
            with self.subTest(loan=loan):
                total, _, rows = self.tables[loan]
                self.assertEqual(sum(row[3] for row in rows), total)
                self.assertEqual(rows[-1][5], total + rows[-1][4])

    def test_within_n_fen_of_the_closed_forms(self):
        for amount, rate, months in LOANS:
            with self.subTest(loan=(amount, rate, months)):
                _, decrease, rows = self.tables[(amount, rate, months)]
                loan = Fraction(amount) * 1000000
                r = Fraction(rate) / 100
                self.assertLessEqual(abs(rows[0][1] - (loan / months + loan * r)), months)
                self.assertLessEqual(abs(decrease - loan / months * r), months)
                self.assertLessEqual(abs(rows[-1][4] - loan * r * (months + 1) / 2), months)

    def test_zero_rate_repays_the_loan_evenly_without_interest(self):
        _, decrease, rows = self.tables[("7", "0", 360)]
        self.assertEqual(decrease, 0)
        self.assertTrue(all(row[2] == 0 and row[1] == row[3] for row in rows))
        self.assertEqual({row[1] for row in rows[:-1]}, {19444})
        self.assertEqual(rows[-1][1], 19604)

    def test_the_figures_a_borrower_is_quoted(self):
        _, decrease, rows = self.tables[("100", "0.408333333333", 360)]
        self.assertEqual((rows[0][1], decrease), (686111, 1134))  # 6,861.11 falling by 11.34
        closed_form = Fraction(1000000) * Fraction("0.408333333333") / 100 * 361 / 2
        self.assertEqual(rounded(closed_form * 100), 73704167)  # 737,041.67
        _, _, rows = self.tables[("10", "0.3675", 12)]
        self.assertEqual((rows[0][3], rows[0][2], rows[0][1]), (833333, 36750, 870083))


if __name__ == "__main__":
    COMMAND = sys.argv[1:]
    del sys.argv[1:]
    unittest.main(verbosity=2)
