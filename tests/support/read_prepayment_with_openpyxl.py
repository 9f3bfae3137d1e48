"""Reads the sheet 提前还款 of a schedule workbook with openpyxl, as the program handed it over:
behind the other sheets, the loan as the repayment table has it, three input cells set apart with
their notes and the list of 方式, formulas in every result and month, and beside each formula the
result the program computed, which must be what exact fractions give for the inputs it starts
with, to the fen; the balances it works from must be the repayment table's own.

Usage: read_prepayment_with_openpyxl.py FILE.xlsx PRINCIPAL RATE MONTHS PAYMENT INTEREST; the
window's loan: the principal in yuan, the rate text (with a point), the months, and the payment
and the total interest as the window shows them."""
import re
import sys
import unittest
from fractions import Fraction

import openpyxl

import prepayment_oracle as oracle
import prepayment_sheet as sheet_of

CURRENCY = "￥#,##0.00_);[Red](￥#,##0.00)"
SHORT_DATE = openpyxl.styles.numbers.BUILTIN_FORMATS[14]
INPUT_FILL = "FFF2CC"
# What Excel 2007 and LibreOffice both have.
FUNCTIONS = {"IF", "AND", "OR", "NOT", "ISNUMBER", "INT", "INDEX", "ROUND", "EDATE", "COUNT", "SUM"}


class HandedPrepayment(unittest.TestCase):
    args = None

    @classmethod
    def setUpClass(cls):
        path, principal, rate, months, payment, interest = cls.args
        cls.book = openpyxl.load_workbook(path)
        cls.values_book = openpyxl.load_workbook(path, data_only=True)
        cls.sheet = cls.book[sheet_of.SHEET]
        cls.values = cls.values_book[sheet_of.SHEET]
        cls.table = cls.values_book.worksheets[0]
        cls.loan = sheet_of.Loan(principal, rate, int(months), payment, interest,
                                 cls.values["B6"].value)

    def test_last_sheet_behind_the_table_which_stays_in_front(self):
        self.assertEqual(self.book.sheetnames[0], "Sheet1")
        self.assertEqual(self.book.sheetnames[-1], sheet_of.SHEET)
        self.assertEqual(self.book.active.title, "Sheet1")

    def test_title_names_the_tables_loan(self):
        title = self.table["A1"].value.strip().split("还款表")[0]
        self.assertEqual(self.values["A1"].value, title + "提前还款")
        self.assertTrue(self.sheet["A1"].font.bold)

    def test_the_loan_as_the_repayment_table_has_it(self):
        v, t, loan = self.values, self.table, self.loan
        self.assertEqual(v["B4"].value, t["C6"].value)
        self.assertEqual(v["B4"].value, loan.principal)
        self.assertEqual(v["B5"].value, float(loan.rate))
        self.assertEqual(v["B6"].value, t["B6"].value)
        self.assertEqual(v["B13"].value, t["D2"].value)
        self.assertEqual(v["B13"].value, float(loan.payment))
        self.assertEqual(v["B15"].value, loan.months)
        self.assertEqual(v["B18"].value, t["F2"].value)
        labels = [v[f"A{row}"].value for row in range(13, 21)]
        self.assertEqual(labels, ["原月供", "新月供", "原期数", "新期数", "结清时间", "原总利息",
                                  "新总利息", "节省利息"])

    def test_inputs_start_from_the_defaults_set_apart_with_notes(self):
        month, amount, way = self.loan.defaults()
        self.assertEqual([self.sheet[a].value for a in sheet_of.INPUTS], [month, amount, way])
        for address in sheet_of.INPUTS:
            cell = self.sheet[address]
            self.assertEqual(cell.fill.fill_type, "solid", address)
            self.assertEqual(cell.fill.fgColor.rgb[-6:], INPUT_FILL, address)
            self.assertTrue(cell.comment and cell.comment.text.strip(), address)
            row = cell.row
            self.assertTrue(self.sheet.cell(row, 3).value, f"the note beside {address}")
        self.assertIn(f"1 至 {self.loan.months - 1}", self.sheet["C8"].value)
        lists = self.sheet.data_validations.dataValidation
        self.assertEqual([(str(v.sqref), v.type, v.formula1) for v in lists],
                         [("B10", "list", '"缩短年限,减少月供"')])

    def test_every_result_and_month_is_a_formula_of_functions_every_application_has(self):
        n = self.loan.months
        addresses = [sheet_of.MESSAGE, sheet_of.NEW_PAYMENT, sheet_of.NEW_TERM, sheet_of.END_DATE,
                     sheet_of.NEW_INTEREST, sheet_of.SAVED, sheet_of.CHECK, sheet_of.OWED_BEFORE,
                     sheet_of.OWED_AFTER, sheet_of.INTEREST_BEFORE, sheet_of.RUN_OUT]
        addresses += [f"{c}{r}" for r in range(sheet_of.FIRST_MONTH_ROW,
                                               sheet_of.FIRST_MONTH_ROW + n)
                      for c in sheet_of.COLUMNS]
        used = set()
        for address in addresses:
            formula = self.sheet[address].value
            self.assertTrue(isinstance(formula, str) and formula.startswith("="), address)
            used |= set(re.findall(r"([A-Z][A-Z0-9.]*)\(", formula))
        self.assertLessEqual(used, FUNCTIONS)

    def test_stored_results_are_the_exact_figures_of_the_defaults(self):
        cells = sheet_of.expected(self.loan, *self.loan.defaults())
        self.assertEqual(sheet_of.differences(self.values, cells), [])
        self.assertEqual(sheet_of.error_values(self.values), [])
        if cells[sheet_of.MESSAGE] == ("text", ""):
            # They show their effect at once: a shorter term and interest saved.
            self.assertLess(self.values[sheet_of.NEW_TERM].value, self.loan.months)
            self.assertGreater(self.values[sheet_of.SAVED].value, 0)

    def test_balances_worked_from_are_the_repayment_tables_own(self):
        """After month m the table owes C − F of its row 6 + m and has paid E of interest."""
        for month in range(1, self.loan.months + 1):
            row = sheet_of.TABLE_FIRST_ROW + month - 1
            table_row = 6 + month
            owed = self.table[f"C{table_row}"].value - self.table[f"F{table_row}"].value
            self.assertEqual(self.values[f"I{row}"].value, month)
            # A file keeps 16 digits of each.
            self.assertAlmostEqual(self.values[f"J{row}"].value, owed, delta=1e-6, msg=month)
            self.assertEqual(self.values[f"K{row}"].value, self.table[f"E{table_row}"].value)

    def test_formats_and_print_area(self):
        n = self.loan.months
        last = sheet_of.FIRST_MONTH_ROW + n - 1
        for address in ("B4", "B9", "B13", "B14", "B18", "B19", "B20", "C24", "G24", f"D{last}"):
            self.assertEqual(self.sheet[address].number_format, CURRENCY, address)
        for address in ("B6", "B17", "B23", "B24", f"B{last}"):
            self.assertEqual(self.sheet[address].number_format, SHORT_DATE, address)
        self.assertIn(f"$A$1:$G${last}", str(self.sheet.print_area))
        self.assertEqual(self.sheet.print_title_rows, "$22:$22")


if __name__ == "__main__":
    HandedPrepayment.args = sys.argv[1:7]
    del sys.argv[1:7]
    unittest.main(verbosity=2)
