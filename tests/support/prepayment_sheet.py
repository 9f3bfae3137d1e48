"""What the sheet 提前还款 must show for a loan and its three inputs, worked out by
prepayment_oracle.py, and the sheet as a reader finds it, compared with that cell by cell: amounts
to the fen, months, dates, the messages word for word, and blanks where nothing is owed."""
import calendar
import datetime
from fractions import Fraction

import prepayment_oracle as oracle

SHEET = "提前还款"
MONTH, AMOUNT, WAY = "B8", "B9", "B10"
INPUTS = (MONTH, AMOUNT, WAY)
MESSAGE = "B12"
NEW_PAYMENT, NEW_TERM, END_DATE, NEW_INTEREST, SAVED = "B14", "B16", "B17", "B19", "B20"
CHECK, OWED_BEFORE, OWED_AFTER, INTEREST_BEFORE, RUN_OUT = "J4", "J5", "J6", "J7", "J8"
HEADING_ROW, LUMP_SUM_ROW, FIRST_MONTH_ROW = 22, 23, 24
TABLE_FIRST_ROW = 12
COLUMNS = "ABCDEFG"
ERRORS = ("#VALUE!", "#REF!", "#NAME?", "#DIV/0!", "#N/A", "#NUM!", "#NULL!")


class Loan:
    """The window's loan: the principal in yuan, the monthly rate in percent and the payment and
    the total interest, each as the window shows it, and the day the schedule was made."""

    def __init__(self, principal, rate, months, payment, interest, start):
        self.principal, self.rate, self.months = float(principal), rate, months
        self.payment = payment.replace(",", "")
        self.interest = interest.replace(",", "")
        self.start = start

    def defaults(self):
        """The inputs the sheet starts with: after the 12th month (the 6th of a one-year loan), a
        tenth of the loan, keeping the payment."""
        return (min(12, self.months // 2),
                float(Fraction(oracle.fen(Fraction(self.principal) / 10), 100)), oracle.SHORTEN)

    def owed_before(self, month):
        """The repayment table's balance after the month, exactly as its double."""
        table = oracle.table_after_months(self.principal, float(self.rate), float(self.payment),
                                          self.months)
        return Fraction(table[month - 1][0])


def decimal(value, places=12):
    """An exact amount as a decimal text."""
    scaled = round(Fraction(value) * 10**places)
    sign = "-" if scaled < 0 else ""
    return f"{sign}{abs(scaled) // 10**places}.{abs(scaled) % 10**places:0{places}d}"


def months_later(day, months):
    """The same day so many months later, or the last day of that month where it is shorter."""
    month = day.month - 1 + months
    year, month = day.year + month // 12, month % 12 + 1
    return datetime.datetime(year, month, min(day.day, calendar.monthrange(year, month)[1]))


def is_number(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool)


# What the check says, in the order it looks.
def month_message(months):
    return f"提前还款期数应为 1 至 {months - 1} 之间的整数"


AMOUNT_NOT_A_NUMBER = "提前还款金额应为数字"
NEGATIVE_AMOUNT = "提前还款金额不能为负数"
NO_WAY = "方式应为 缩短年限 或 减少月供"
PAYMENT_BELOW_INTEREST = "原月供不足以支付利息，无法缩短年限，请选减少月供"


def above_owed_message(month):
    return f"提前还款金额超过了第 {month} 期还款后所欠的本金"


def run_out_message(month, months):
    return f"按原月供，到第 {month + months} 期仍未还清，请选减少月供"


def blank():
    return ("blank",)


def fen(amount):
    return ("fen", oracle.fen(Fraction(amount)))


def expected(loan, month, amount, way):
    """Each cell of the sheet that the inputs decide, with what it must show."""
    n = loan.months
    message = None
    if not is_number(month) or month != int(month) or not 1 <= month <= n - 1:
        message = month_message(n)
    elif not is_number(amount):
        message = AMOUNT_NOT_A_NUMBER
    elif amount < 0:
        message = NEGATIVE_AMOUNT
    plan = None
    if message is None:
        month = int(month)
        plan = oracle.plan(loan.principal, loan.rate, n, loan.payment, month,
                           decimal(amount, 17), way if way in (oracle.SHORTEN, oracle.LOWER)
                           else oracle.LOWER, n)
        if plan.get("problem") == oracle.AMOUNT_ABOVE_OWED:
            message = above_owed_message(month)
        elif way not in (oracle.SHORTEN, oracle.LOWER):
            message = NO_WAY
        elif plan.get("problem") == oracle.PAYMENT_BELOW_INTEREST:
            message = PAYMENT_BELOW_INTEREST
    cells = {CHECK: ("text", message or "")}
    if message is not None:
        cells[MESSAGE] = ("text", message)
        for address in (NEW_PAYMENT, NEW_TERM, END_DATE, NEW_INTEREST, SAVED):
            cells[address] = blank()
        for row in range(LUMP_SUM_ROW, FIRST_MONTH_ROW + n):
            for column in COLUMNS:
                cells[f"{column}{row}"] = blank()
        return cells

    term = month + len(plan["months"])
    paid_off = plan["paid_off"]
    cells[MESSAGE] = ("text", "" if paid_off else run_out_message(month, n))
    cells[OWED_BEFORE] = fen(plan["owed_before"])
    cells[OWED_AFTER] = ("fen", plan["owed_after"])
    cells[INTEREST_BEFORE] = fen(plan["interest_before"])
    cells[RUN_OUT] = ("int", 0 if paid_off else 1)
    cells[NEW_PAYMENT] = ("fen", plan["payment"])
    cells[NEW_TERM] = ("int", term) if paid_off else blank()
    cells[END_DATE] = ("date", months_later(loan.start, term)) if paid_off else blank()
    cells[NEW_INTEREST] = ("fen", plan["total_interest"]) if paid_off else blank()
    saved = oracle.fen(Fraction(loan.interest)) - plan["total_interest"]
    cells[SAVED] = ("fen", saved) if paid_off else blank()
    lump = (("text", "提前还款"), ("date", months_later(loan.start, month)),
            fen(plan["owed_before"]), fen(amount), blank(), fen(amount),
            fen(plan["interest_before"]))
    for column, value in zip(COLUMNS, lump):
        cells[f"{column}{LUMP_SUM_ROW}"] = value
    for index in range(n):
        row = FIRST_MONTH_ROW + index
        if index < len(plan["months"]):
            number, owed, paid, interest, principal, total = plan["months"][index]
            values = (("int", number), ("date", months_later(loan.start, number)),
                      ("fen", owed), ("fen", paid), ("fen", interest), ("fen", principal),
                      ("fen", total))
        else:
            values = (blank(),) * len(COLUMNS)
        for column, value in zip(COLUMNS, values):
            cells[f"{column}{row}"] = value
    return cells


def differences(sheet, cells):
    """Where the sheet (its values, as data_only reads them) shows other than the cells say."""
    found = []
    for address, want in cells.items():
        got = sheet[address].value
        kind = want[0]
        if kind == "blank":
            same = got in (None, "")
        elif kind == "text":
            same = got == want[1] or (want[1] == "" and got is None)
        elif kind == "date":
            same = isinstance(got, datetime.datetime) and got == want[1]
        elif kind == "int":
            same = is_number(got) and got == want[1]
        else:
            same = is_number(got) and oracle.fen(Fraction(got)) == want[1]
        if not same:
            found.append(f"{address}: {got!r}, not {want!r}")
    return found


def error_values(sheet):
    """The cells of the sheet that show an error value."""
    return [cell.coordinate for row in sheet.iter_rows() for cell in row
            if isinstance(cell.value, str) and cell.value in ERRORS]
