"""Reads the sample workbook with openpyxl and checks what the spreadsheet layer put into it."""
import datetime
import sys
import unittest
import zipfile

import openpyxl

CURRENCY = "￥#,##0.00_);[Red](￥#,##0.00)"
TYPED_CURRENCY = "[$￥-804]#,##0.00;-[$￥-804]#,##0.00"
MAIN_TYPE = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"


class SampleWorkbook(unittest.TestCase):
    path = None

    @classmethod
    def setUpClass(cls):
        cls.sheet = openpyxl.load_workbook(cls.path).worksheets[0]
        cls.values = openpyxl.load_workbook(cls.path, data_only=True).worksheets[0]

    def test_package_is_a_whole_workbook(self):
        with zipfile.ZipFile(self.path) as book:
            self.assertIsNone(book.testzip())
            types = book.read("[Content_Types].xml").decode("utf-8")
        self.assertIn('PartName="/xl/workbook.xml" ContentType="' + MAIN_TYPE + '"', types)

    def test_values(self):
        s = self.sheet
        self.assertEqual(s["A2"].value, "月利率: 0.3675")
        self.assertEqual(s["A5"].value, "期数")
        self.assertEqual(s["D2"].value, 8533.73)
        self.assertEqual(s["H2"].value, -5)
        self.assertEqual(s["C6"].value, 100000)
        self.assertIsNone(s["A4"].value)

    def test_dates_are_dates_in_a_date_format(self):
        cell = self.sheet["B6"]
        self.assertEqual(cell.value, datetime.datetime(2026, 2, 28))
        self.assertTrue(cell.is_date)

    def test_column_format_reaches_cells_before_and_after_it(self):
        for address in ("D2", "H2", "C6", "D7"):
            self.assertEqual(self.sheet[address].number_format, CURRENCY, address)
        self.assertEqual(self.sheet["D7"].value, 1032.05)

    def test_typed_currency_outside_formatted_columns_gets_a_currency_format(self):
        self.assertEqual(self.sheet["J2"].value, 7.5)
        self.assertEqual(self.sheet["J2"].number_format, TYPED_CURRENCY)

    def test_merges_and_their_flags(self):
        merged = {str(r) for r in self.sheet.merged_cells.ranges}
        self.assertEqual(merged, {"A1:I1", "A2:B2"})
        alignment = self.sheet["A1"].alignment
        self.assertTrue(alignment.shrink_to_fit)
        self.assertFalse(alignment.wrap_text)
        self.assertFalse(alignment.text_rotation)

    def test_column_widths(self):
        dims = self.sheet.column_dimensions
        for column, width in (("A", 4), ("B", 10), ("C", 13)):
            self.assertAlmostEqual(dims[column].width, width, delta=0.75, msg=column)

    def test_title_font_and_row_height(self):
        font = self.sheet["A1"].font
        self.assertEqual(font.name, "宋体")
        self.assertTrue(font.bold)
        self.assertEqual(font.sz, 20)
        # 20 points at 1.36 points of row a point, in steps of 0.75 points.
        self.assertEqual(self.sheet.row_dimensions[1].height, 27.75)

    def test_part_of_a_text_keeps_its_own_font(self):
        self.assertEqual(self.sheet["A8"].value, "加粗部分和常规部分")
        # Inline in the sheet where the workbook was written row by row, else shared.
        with zipfile.ZipFile(self.path) as book:
            parts = ("xl/worksheets/sheet1.xml", "xl/sharedStrings.xml")
            strings = "".join(book.read(part).decode("utf-8") for part in parts
                              if part in book.namelist())
        bold_run = strings.index("加粗部分")
        plain_run = strings.index("和常规部分")
        run_font = strings[strings.rindex("<r>", 0, bold_run):bold_run]
        self.assertIn("<b/>", run_font)
        self.assertIn("<i/>", run_font)
        plain_font = strings[strings.rindex("<r>", 0, plain_run):plain_run]
        self.assertNotIn("<b/>", plain_font)

    def test_formulas_keep_the_results_the_program_computed(self):
        self.assertEqual(self.sheet["B12"].value, "=B10*2")
        self.assertEqual(self.values["B12"].value, 24)
        self.assertEqual(self.sheet["C12"].value, '=IF(B10>0,"","输入有误")')
        self.assertIn(self.values["C12"].value, ("", None))

    def test_a_formula_given_the_short_date_shows_a_date(self):
        cell = self.sheet["E12"]
        self.assertEqual(cell.value, "=EDATE(B6,1)")
        # The format built into every application as its short date, not one of the file's own.
        self.assertEqual(cell.number_format, openpyxl.styles.numbers.BUILTIN_FORMATS[14])
        self.assertTrue(self.values["E12"].is_date)
        self.assertEqual(self.values["E12"].value, datetime.datetime(2026, 3, 28))

    def test_an_input_cell_is_set_apart(self):
        cell = self.sheet["B10"]
        self.assertEqual(cell.fill.fill_type, "solid")
        self.assertEqual(cell.fill.fgColor.rgb[-6:], "FFF2CC")
        self.assertTrue(cell.font.bold)
        self.assertEqual(cell.comment.text.strip(), "提前还款在第几期之后")

    def test_a_list_of_choices(self):
        lists = self.sheet.data_validations.dataValidation
        self.assertEqual(len(lists), 1)
        self.assertEqual(lists[0].type, "list")
        self.assertEqual(str(lists[0].sqref), "B11")
        self.assertEqual(lists[0].formula1, '"缩短年限,减少月供"')

    def test_page_set_up_and_frozen_panes(self):
        s = self.sheet
        self.assertEqual(s.freeze_panes, "A6")
        self.assertEqual(s.print_title_rows, "$1:$5")
        self.assertIn("$A$1:$H$12", str(s.print_area))
        self.assertEqual(int(s.page_setup.paperSize), 9)
        self.assertEqual(s.page_setup.orientation, "portrait")
        self.assertIn(s.page_setup.fitToWidth, (None, 1))  # 1 is what the file leaves out
        self.assertEqual(s.page_setup.fitToHeight, 0)
        self.assertTrue(s.sheet_properties.pageSetUpPr.fitToPage)
        self.assertTrue(s.print_options.horizontalCentered)
        self.assertEqual(s.oddFooter.center.text, "第 &P 页，共 &N 页")


if __name__ == "__main__":
    SampleWorkbook.path = sys.argv.pop(1)
    unittest.main(verbosity=2)
