"""Has LibreOffice print a schedule workbook to PDF headless (A4, as it prints by default) and
reads each page with pdftotext: every page of a table shows its title and its headings; each
month stands once, all its columns on one line of one page; a table takes as many pages as whole
rows on A4 give, every page but its last full, fewer than ten for thirty years; every page of it
carries its number and the count of pages; the chart prints on a page of its own; the pages of
the prepayment's what-if show its headings and carry their numbers too.

Usage: print_with_libreoffice.py FILE.xlsx MONTHS; KEEP_PDF names where the PDF is kept, for a
person to look at."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

# Each table by the end of its title, with its headings and its first month.
TABLES = {
    "年还款表": (["期数", "还款时间", "剩余本金", "利息", "累计利息", "本金", "累计本金", "累计还款"], 0),
    "年等额本金还款表": (["期数", "还款时间", "剩余本金", "月供", "利息", "本金", "累计利息",
                      "累计还款"], 1),
}
CHART_TITLE = "还款构成"
# The what-if repeats only its headings; its first page starts with its title.
PREPAYMENT_TITLE = re.compile(r"\d+ 万 \d+ 年提前还款$")
PREPAYMENT_HEADINGS = ["期数", "还款时间", "剩余本金", "月供", "利息", "本金", "累计利息"]
# A month: its number, its date and six amounts, as the layout of the page puts them on a line.
MONTH = re.compile(r"^\s*(\d+)\s+\S+(\s+￥[\d,.]+){6}\s*$")


def print_pages(workbook, folder):
    """The text of each page of the workbook printed to PDF."""
    subprocess.run(["soffice", f"-env:UserInstallation=file://{folder}/profile", "--headless",
                    "--convert-to", "pdf", "--outdir", folder, workbook],
                   check=True, capture_output=True)
    pdf = os.path.join(folder, os.path.splitext(os.path.basename(workbook))[0] + ".pdf")
    if os.environ.get("KEEP_PDF"):
        shutil.copy(pdf, os.environ["KEEP_PDF"])
    info = subprocess.run(["pdfinfo", pdf], check=True, capture_output=True, text=True).stdout
    count = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
    return [subprocess.run(["pdftotext", "-layout", "-f", str(page), "-l", str(page), pdf, "-"],
                           check=True, capture_output=True, text=True).stdout
            for page in range(1, count + 1)]


def lines_of(page):
    return [line for line in page.split("\n") if line.strip()]


class Printed(unittest.TestCase):
    path = None
    months = None

    @classmethod
    def setUpClass(cls):
        with tempfile.TemporaryDirectory() as folder:
            cls.pages = print_pages(cls.path, folder)
        cls.tables = {ending: [] for ending in TABLES}
        cls.charts = []
        cls.prepayment = []
        for number, page in enumerate(cls.pages, 1):
            first = lines_of(page)[0] if lines_of(page) else ""
            table = [ending for ending in TABLES if re.search(r"\d+ " + ending, first)]
            if table:
                cls.tables[table[0]].append((number, page))
            elif PREPAYMENT_TITLE.search(first) or first.split() == PREPAYMENT_HEADINGS:
                cls.prepayment.append((number, page))
            elif CHART_TITLE in page:
                cls.charts.append(number)

    def test_every_page_is_a_tables_the_charts_or_the_prepayments(self):
        self.assertEqual(sum(len(pages) for pages in self.tables.values()) + len(self.charts) +
                         len(self.prepayment), len(self.pages))
        self.assertEqual(len(self.charts), 1, "the chart prints on one page")

    def test_every_page_of_a_table_shows_its_headings(self):
        for ending, (headings, _) in TABLES.items():
            self.assertTrue(self.tables[ending], f"no page of the table {ending}")
            for number, page in self.tables[ending]:
                self.assertIn(headings, [line.split() for line in lines_of(page)],
                              f"page {number}")

    def test_each_month_once_whole_on_one_line(self):
        for ending, (_, first) in TABLES.items():
            months = []
            for _, page in self.tables[ending]:
                months += [int(m.group(1)) for m in map(MONTH.match, page.split("\n")) if m]
            self.assertEqual(months, list(range(first, self.months + 1)), ending)

    def test_pages_that_whole_rows_on_a4_give(self):
        for ending in TABLES:
            held = [sum(1 for line in page.split("\n") if MONTH.match(line))
                    for _, page in self.tables[ending]]
            self.assertLess(len(held), 10, ending)
            # Every page but the last as full as the fullest; the last holds what is left.
            self.assertTrue(all(count == max(held) for count in held[:-1]), (ending, held))
            self.assertLessEqual(held[-1], max(held), (ending, held))

    def test_every_page_of_the_prepayment_shows_its_headings(self):
        self.assertTrue(self.prepayment, "no page of the prepayment")
        for number, page in self.prepayment:
            self.assertIn(PREPAYMENT_HEADINGS, [line.split() for line in lines_of(page)],
                          f"page {number}")

    def test_every_page_of_a_table_carries_its_number(self):
        for pages in list(self.tables.values()) + [self.prepayment]:
            for number, page in pages:
                self.assertEqual(lines_of(page)[-1].strip(),
                                 f"第 {number} 页，共 {len(self.pages)} 页")


if __name__ == "__main__":
    Printed.path = sys.argv.pop(1)
    Printed.months = int(sys.argv.pop(1))
    unittest.main(verbosity=2)
