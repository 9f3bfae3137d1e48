"""Reads how the tables of a schedule workbook are viewed and printed, with openpyxl: the panes of
each frozen below its headings; A4 portrait, one page wide and as many tall as it takes, the rows
down to the headings repeated on every page, centred across it, the page's number and the count of
pages in its footer, the print area ending with the closing lines. The chart's sheet prints as a
sheet of a new workbook does.

Usage: read_page_setup_with_openpyxl.py FILE.xlsx MONTHS"""
import sys
import unittest

import openpyxl

# Each table by its sheet, with the row of its headings.
TABLES = {"Sheet1": 5, "等额本金": 6}


class PageSetup(unittest.TestCase):
    path = None
    months = None

    @classmethod
    def setUpClass(cls):
        cls.book = openpyxl.load_workbook(cls.path)

    def test_headings_stay_in_view(self):
        for name, headings in TABLES.items():
            self.assertEqual(self.book[name].freeze_panes, f"A{headings + 1}", name)

    def test_pages_that_read(self):
        for name, headings in TABLES.items():
            with self.subTest(sheet=name):
                sheet = self.book[name]
                page = sheet.page_setup
                self.assertEqual((page.paperSize, page.orientation), (9, "portrait"))
                self.assertTrue(sheet.sheet_properties.pageSetUpPr.fitToPage)
                # One page wide, which the file says by leaving the width at its default of 1.
                self.assertIn(page.fitToWidth, (None, 1))
                self.assertEqual(page.fitToHeight, 0)
                self.assertEqual(sheet.print_title_rows, f"$1:${headings}")
                self.assertTrue(sheet.print_options.horizontalCentered)
                self.assertEqual(sheet.oddFooter.center.text, "第 &P 页，共 &N 页")
                self.assertEqual(sheet.print_area, [f"$A$1:$H${8 + self.months}"])

    def test_the_chart_prints_as_before(self):
        sheet = self.book["还款图"]
        self.assertIsNone(sheet.freeze_panes)
        self.assertIsNone(sheet.page_setup.paperSize)
        self.assertIsNone(sheet.print_title_rows)
        self.assertIsNone(sheet.print_area)
        self.assertIsNone(sheet.oddFooter.center.text)


if __name__ == "__main__":
    PageSetup.path = sys.argv.pop(1)
    PageSetup.months = int(sys.argv.pop(1))
    unittest.main(verbosity=2)
