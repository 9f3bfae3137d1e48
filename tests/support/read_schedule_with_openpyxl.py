"""Reads the workbook that the schedule button handed over (one year, 10 万 at 0.3675, made on
31 January 2026) with openpyxl and checks the sheet as a person would find it.

Usage: read_schedule_with_openpyxl.py FILE.xlsx [RATE_TEXT [MADE_ON]]; the rate text as the window
showed it, 0.3675 unless given (0,3675 on a desktop that writes decimals with a comma), and the day
the workbook was made, YYYY-MM-DD, or "today" for a workbook made in this run (the day before
passes too, for a run that crossed midnight)."""
import calendar
import datetime
import sys
import unittest

import openpyxl

CURRENCY = "￥#,##0.00_);[Red](￥#,##0.00)"
ADDRESS = "https://www.varnelo.example/"


def months_later(day, months):
    """The same day so many months later, or the last day of that month where it is shorter."""
    month = day.month - 1 + months
    year, month = day.year + month // 12, month % 12 + 1
    last = calendar.monthrange(year, month)[1]
    return datetime.datetime(year, month, min(day.day, last))


class Schedule(unittest.TestCase):
    path = None
    rate_text = "0.3675"
    made_on = datetime.date(2026, 1, 31)

    @classmethod
    def setUpClass(cls):
        cls.sheet = openpyxl.load_workbook(cls.path).worksheets[0]

    def test_title_and_summary(self):
        s = self.sheet
        self.assertEqual(s["A1"].value, " " * 17 + "10 万 1 年还款表   Varnelo软件提供")
        self.assertEqual(s["A2"].value, "月利率: " + self.rate_text)
        self.assertEqual(s["A3"].value, "年限: 1年")
        for address, value in (("C2", "月供金额"), ("D2", 8533.73), ("E2", "总利息"),
                               ("F2", 2404.81), ("G2", "贷款金额"), ("H2", 100000),
                               ("G3", "总还款金额"), ("H3", 102404.81)):
            self.assertEqual(s[address].value, value, address)
        headings = ["期数", "还款时间", "剩余本金", "利息", "累计利息", "本金", "累计本金", "累计还款"]
        self.assertEqual([c.value for c in s[5][:8]], headings)

    def test_merges_and_flags(self):
        merged = {str(r) for r in self.sheet.merged_cells.ranges}
        self.assertEqual(merged, {"A1:I1", "A2:B2", "A3:B3"})
        for address in ("A1", "A2", "A3"):
            alignment = self.sheet[address].alignment
            self.assertTrue(alignment.shrink_to_fit, address)
            self.assertFalse(alignment.wrap_text, address)

    def test_rows_to_the_cent(self):
        expected = {
            7: (1, 100000.00, 367.50, 367.50, 8166.23, 8166.23, 8533.73),
            8: (2, 91833.77, 337.49, 704.99, 8196.24, 16362.47, 17067.46),
            9: (3, 83637.53, 307.37, 1012.36, 8226.36, 24588.83, 25601.19),
            18: (12, 8502.54, 31.25, 2404.82, 8502.48, 99999.94, 102404.76),
        }
        for row, values in expected.items():
            cells = [self.sheet.cell(row, column).value for column in (1, 3, 4, 5, 6, 7, 8)]
            for got, want in zip(cells, values):
                self.assertAlmostEqual(got, want, delta=0.005, msg=f"row {row}")

    def test_dates(self):
        made_on = self.made_on
        if made_on == "today":
            # Made by an earlier test, perhaps on the day before a run that crossed midnight.
            made_on = self.sheet["B6"].value.date()
            today = datetime.date.today()
            self.assertIn(made_on, (today, today - datetime.timedelta(days=1)))
        for months in range(13):
            self.assertEqual(self.sheet.cell(6 + months, 2).value,
                             months_later(made_on, months), f"row {6 + months}")
        self.assertTrue(self.sheet["B7"].is_date)

    def test_closing_lines(self):
        self.assertEqual(self.sheet["A19"].value,
                         " " * 16 + "此表数据仅供参考   KestmoorVarnelo软件免费提供  " + ADDRESS)
        self.assertEqual(self.sheet["A20"].value,
                         " " * 17 + "KestmoorVarnelo软件承接各类软件开发，网站开发  " + ADDRESS)
        self.assertIsNone(self.sheet["A21"].value)

    def test_widths_and_formats(self):
        widths = dict(zip("ABCDEFGHIJ", (4, 10, 13, 11, 13, 13, 13, 13, 13, 13)))
        for column, width in widths.items():
            self.assertAlmostEqual(self.sheet.column_dimensions[column].width, width, delta=0.75,
                                   msg=column)
        for row in (2, 3, 6, 7, 18):
            for column in "CDEFGH":
                cell = self.sheet[f"{column}{row}"]
                if isinstance(cell.value, (int, float)):
                    self.assertEqual(cell.number_format, CURRENCY, cell.coordinate)
        self.assertEqual(self.sheet["A7"].number_format, "General")

    def test_title_font(self):
        font = self.sheet["A1"].font
        self.assertEqual((font.name, font.bold, font.sz), ("宋体", True, 20))
        # 20 points at 1.36 points of row a point, in steps of 0.75 points.
        self.assertEqual(self.sheet.row_dimensions[1].height, 27.75)


if __name__ == "__main__":
    Schedule.path = sys.argv.pop(1)
    if len(sys.argv) > 1:
        Schedule.rate_text = sys.argv.pop(1)
    if len(sys.argv) > 1:
        made_on = sys.argv.pop(1)
        Schedule.made_on = made_on if made_on == "today" else datetime.date.fromisoformat(made_on)
    unittest.main(verbosity=2)
