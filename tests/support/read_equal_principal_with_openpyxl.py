"""Reads the 等额本金 sheet of a schedule workbook (10 万 at 0.3675 over one or thirty years, the
window's 等额本息 figures beside it) with openpyxl and checks it as a person would find it: the
third sheet, behind the table in front and its chart, laid out as the table is, every figure to
the fen against the same loan computed in exact fractions.

Usage: read_equal_principal_with_openpyxl.py FILE.xlsx YEARS [RATE_TEXT [MADE_ON]]; the rate text
as the window showed it, 0.3675 unless given (0,3675 on a desktop that writes decimals with a
comma), and the day the workbook was made, YYYY-MM-DD, or "today" for a workbook made in this
run (the day before passes too, for a run that crossed midnight)."""
import datetime
import os
import sys
import unittest
from fractions import Fraction

import openpyxl

sys.path.insert(0, os.path.dirname(__file__))
from equal_principal_fractions import equal_principal  # noqa: E402
from read_schedule_with_openpyxl import ADDRESS, CURRENCY, months_later  # noqa: E402

# The window's monthly payment and total interest of 10 万 at 0.3675, by the years.
WINDOW = {1: (Fraction("8533.73"), Fraction("2404.81")),
          30: (Fraction("501.35"), Fraction("80486.64"))}


def yuan(fen):
    """The number a cell holds for so many fen: the double nearest it."""
    return float(Fraction(fen, 100))


class EqualPrincipal(unittest.TestCase):
    path = None
    years = None
    rate_text = "0.3675"
    made_on = datetime.date(2026, 1, 31)

    @classmethod
    def setUpClass(cls):
        cls.book = openpyxl.load_workbook(cls.path)
        cls.sheet = cls.book["等额本金"]
        cls.table = cls.book.worksheets[0]
        cls.months = cls.years * 12
        cls.loan, cls.decrease, cls.rows = equal_principal(
            "10", cls.rate_text.replace(",", "."), cls.months)
        # Made in this run: on the day the table starts from, which its own reader checks.
        if cls.made_on == "today":
            cls.made_on = cls.table["B6"].value.date()

    def test_third_sheet_behind_the_table_and_its_chart(self):
        self.assertEqual(self.book.sheetnames[:3], ["Sheet1", "还款图", "等额本金"])
        self.assertEqual(self.book.active.title, "Sheet1")

    def test_title_and_summary(self):
        s = self.sheet
        self.assertEqual(s["A1"].value,
                         " " * 17 + f"10 万 {self.years} 年等额本金还款表   Varnelo软件提供")
        self.assertEqual(s["A2"].value, "月利率: " + self.rate_text)
        self.assertEqual(s["A3"].value, "年利率: " + ("4,41" if "," in self.rate_text else "4.41"))
        self.assertEqual(s["A4"].value, f"年限: {self.years}年")
        first, last = self.rows[0], self.rows[-1]
        payment, interest = WINDOW[self.years]
        expected = {
            "C2": "首月还款", "D2": yuan(first[1]), "E2": "首月多付",
            "F2": float(Fraction(first[1], 100) - payment), "G2": "贷款金额", "H2": 100000,
            "C3": "每月递减", "D3": yuan(self.decrease), "E3": "总利息", "F3": yuan(last[4]),
            "G3": "总还款金额", "H3": yuan(last[5]),
            "C4": "末月还款", "D4": yuan(last[1]), "E4": "少付利息",
            "F4": float(interest - Fraction(last[4], 100)),
        }
        for address, value in expected.items():
            self.assertEqual(s[address].value, value, address)
        self.assertEqual([c.value for c in s[6][:8]],
                         ["期数", "还款时间", "剩余本金", "月供", "利息", "本金", "累计利息", "累计还款"])

    def test_every_month_to_the_fen(self):
        self.assertEqual(self.loan, 10000000)
        for month, figures in enumerate(self.rows, 1):
            row = 6 + month
            got = [self.sheet.cell(row, column).value for column in range(1, 9)]
            want = [month, months_later(self.made_on, month)] + [yuan(fen) for fen in figures]
            self.assertEqual(got, want, f"row {row}")

    def test_dates_as_the_tables(self):
        for row in range(7, 7 + self.months):
            self.assertEqual(self.sheet.cell(row, 2).value, self.table.cell(row, 2).value)
        self.assertTrue(self.sheet["B7"].is_date)

    def test_closing_lines(self):
        row = 7 + self.months
        self.assertEqual(self.sheet.cell(row, 1).value,
                         " " * 16 + "此表数据仅供参考   KestmoorVarnelo软件免费提供  " + ADDRESS)
        self.assertEqual(self.sheet.cell(row + 1, 1).value,
                         " " * 17 + "KestmoorVarnelo软件承接各类软件开发，网站开发  " + ADDRESS)
        self.assertIsNone(self.sheet.cell(row + 2, 1).value)

    def test_laid_out_as_the_table(self):
        merged = {str(r) for r in self.sheet.merged_cells.ranges}
        self.assertEqual(merged, {"A1:I1", "A2:B2", "A3:B3", "A4:B4"})
        for address in ("A1", "A2", "A3", "A4"):
            alignment = self.sheet[address].alignment
            self.assertTrue(alignment.shrink_to_fit, address)
            self.assertFalse(alignment.wrap_text, address)
        for column in "ABCDEFGHIJ":
            self.assertEqual(self.sheet.column_dimensions[column].width,
                             self.table.column_dimensions[column].width, column)
        for row in (2, 3, 4, 7, 6 + self.months):
            for column in "CDEFGH":
                cell = self.sheet[f"{column}{row}"]
                if isinstance(cell.value, (int, float)):
                    self.assertEqual(cell.number_format, CURRENCY, cell.coordinate)
        self.assertEqual(self.sheet["A7"].number_format, "General")
        font, table_font = self.sheet["A1"].font, self.table["A1"].font
        self.assertEqual((font.name, font.bold, font.sz), (table_font.name, table_font.bold,
                                                           table_font.sz))
        self.assertEqual(self.sheet.row_dimensions[1].height,
                         self.table.row_dimensions[1].height)


if __name__ == "__main__":
    EqualPrincipal.path = sys.argv.pop(1)
    EqualPrincipal.years = int(sys.argv.pop(1))
    if len(sys.argv) > 1:
        EqualPrincipal.rate_text = sys.argv.pop(1)
    if len(sys.argv) > 1:
        made_on = sys.argv.pop(1)
        EqualPrincipal.made_on = (made_on if made_on == "today"
                                  else datetime.date.fromisoformat(made_on))
    unittest.main(verbosity=2)
