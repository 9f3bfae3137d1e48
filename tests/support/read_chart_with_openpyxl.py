"""Reads the chart sheet of a schedule workbook (10 万 at 0.3675) with openpyxl: a second sheet
named 还款图 behind the schedule, which stays in front, holding one stacked area chart of each
month's interest and principal drawn from the schedule sheet's own cells.
Usage: read_chart_with_openpyxl.py FILE.xlsx MONTHS"""
import sys
import unittest
import zipfile

import openpyxl
from openpyxl.chart.chartspace import ChartSpace
from openpyxl.xml.functions import fromstring


# Where a file places a chart: by the cells under its corners, in EMU (12700 to the point). A cell of
# a sheet without widths and heights of its own is 64 by 20 pixels, 9525 EMU to the pixel.
EMU_PER_POINT = 12700
COLUMN_EMU = 64 * 9525
ROW_EMU = 20 * 9525


def text_of(title):
    return "".join(run.t for paragraph in title.tx.rich.p for run in paragraph.r or [])


class Chart(unittest.TestCase):
    path = None
    months = None

    @classmethod
    def setUpClass(cls):
        cls.book = openpyxl.load_workbook(cls.path)
        sheet = cls.book.worksheets[1]
        cls.charts = sheet._charts
        # openpyxl leaves the axes out of the charts it reads; the chart's own part has them.
        with zipfile.ZipFile(cls.path) as files:
            parts = [name for name in files.namelist() if name.startswith("xl/charts/chart")]
            if len(parts) != 1:
                raise AssertionError(f"one chart part expected, found {parts}")
            cls.space = ChartSpace.from_tree(fromstring(files.read(parts[0])))

    def test_second_sheet_is_the_chart_behind_the_schedule(self):
        self.assertEqual(self.book.sheetnames[:2], ["Sheet1", "还款图"])
        self.assertEqual(self.book.active.title, "Sheet1")
        self.assertEqual(self.book.worksheets[0]._charts, [])
        self.assertEqual(len(self.charts), 1)

    def test_stacked_areas_of_interest_and_principal_over_exactly_the_months(self):
        chart = self.charts[0]
        self.assertEqual(chart.tagname, "areaChart")
        self.assertEqual(chart.grouping, "stacked")
        last = 6 + self.months
        references = [(s.tx.strRef.f, s.cat.numRef.f, s.val.numRef.f) for s in chart.series]
        self.assertEqual(references, [
            ("Sheet1!$D$5", f"Sheet1!$A$7:$A${last}", f"Sheet1!$D$7:$D${last}"),
            ("Sheet1!$F$5", f"Sheet1!$A$7:$A${last}", f"Sheet1!$F$7:$F${last}"),
        ])
        # The names are the headings the series refer to, read from the cells as applications do:
        # a file written row by row holds no copy of them in the chart.
        first = self.book.worksheets[0]
        names = [first[s.tx.strRef.f.split("!")[1].replace("$", "")].value for s in chart.series]
        self.assertEqual(names, ["利息", "本金"])

    def test_drawn_432_by_288_points_at_the_top_left(self):
        sheet = self.book.worksheets[1]
        self.assertEqual((len(sheet.column_dimensions), len(sheet.row_dimensions)), (0, 0))
        start, end = self.charts[0].anchor._from, self.charts[0].anchor.to
        self.assertEqual((start.col, start.colOff, start.row, start.rowOff), (0, 0, 0, 0))
        width = end.col * COLUMN_EMU + end.colOff
        height = end.row * ROW_EMU + end.rowOff
        self.assertEqual((width / EMU_PER_POINT, height / EMU_PER_POINT), (432, 288))

    def test_title_axis_titles_and_legend(self):
        chart = self.charts[0]
        self.assertEqual(text_of(chart.title), f"10 万 {self.months // 12} 年还款构成")
        self.assertIsNotNone(chart.legend)
        axes = {axis.tagname: text_of(axis.title) for axis in self.space.chart.plotArea._axes}
        self.assertEqual(axes, {"catAx": "期数", "valAx": "元"})


if __name__ == "__main__":
    Chart.path = sys.argv.pop(1)
    Chart.months = int(sys.argv.pop(1))
    unittest.main(verbosity=2)
