"""The figures of a prepayment worked out apart from the program, in exact fractions.

The balance that the lump sum comes off is the repayment table's own, as the sheet Sheet1 holds
it: doubles, each figured from the ones before in the table's order (the payment as its summary
stores it, the interest unrounded). Python's floats are the same doubles, so the table is
reproduced here with them. From there on everything is exact: the remaining principal after the
lump sum rounded to the fen, each month's interest the remaining principal times the monthly rate
as the decimal typed, rounded half up to the fen, the new payment the annuity of the remaining
principal over the months left, rounded to the fen, and the last month paying what remains.
Amounts in fen are whole numbers."""
from fractions import Fraction
import math

SHORTEN = "缩短年限"
LOWER = "减少月供"

MONTH_OUTSIDE_TERM = "kMonthOutsideTerm"
NEGATIVE_AMOUNT = "kNegativeAmount"
AMOUNT_ABOVE_OWED = "kAmountAboveOwed"
PAYMENT_BELOW_INTEREST = "kPaymentBelowInterest"


def fen(amount):
    """An exact amount of yuan rounded to the fen, halves away from zero."""
    scaled = abs(Fraction(amount)) * 100
    whole = math.floor(scaled + Fraction(1, 2))
    return -whole if amount < 0 else whole


def table_after_months(principal, rate, payment, months):
    """(balance, interest so far) after each month of the repayment table, as its doubles."""
    after = []
    remaining, repaid, total_interest = principal, 0.0, 0.0
    for _ in range(months):
        remaining = remaining - repaid
        interest = remaining * rate / 100
        total_interest = total_interest + interest
        repaid = payment - interest
        after.append((remaining - repaid, total_interest))
    return after


def plan(principal, rate_text, months, payment_text, after_month, amount_text, way, rows):
    """The plan of at most `rows` months after the lump sum, or the name of its problem.

    The rate, the payment and the lump sum are given as the decimals typed; the principal as the
    table's starting figure (yuan)."""
    rate = Fraction(rate_text) / 100
    payment = fen(Fraction(payment_text))
    table = table_after_months(principal, float(rate_text), float(payment_text), months)
    if not 1 <= after_month <= months - 1:
        return {"problem": MONTH_OUTSIDE_TERM}
    amount = Fraction(amount_text)
    if amount < 0:
        return {"problem": NEGATIVE_AMOUNT}
    owed_before, interest_before = table[after_month - 1]
    owed_after = fen(Fraction(owed_before) - amount)
    if owed_after < 0:
        return {"problem": AMOUNT_ABOVE_OWED}
    if way == SHORTEN and payment <= fen(Fraction(owed_after, 100) * rate):
        return {"problem": PAYMENT_BELOW_INTEREST}

    left = months - after_month
    if owed_after == 0:
        new_payment = 0
    elif way == SHORTEN:
        new_payment = payment
    elif rate == 0:
        new_payment = fen(Fraction(owed_after, 100) / left)
    else:
        growth = (1 + rate) ** left
        new_payment = fen(Fraction(owed_after, 100) * rate * growth / (growth - 1))

    owed, total = owed_after, fen(Fraction(interest_before))
    rows_out = []
    month = after_month
    while owed > 0 and len(rows_out) < rows:
        month += 1
        interest = fen(Fraction(owed, 100) * rate)
        last = owed + interest <= new_payment or (way == LOWER and month == months)
        paid = owed + interest if last else new_payment
        total += interest
        rows_out.append((month, owed, paid, interest, paid - interest, total))
        owed -= paid - interest
    return {
        "owed_before": owed_before,
        "interest_before": interest_before,
        "owed_after": owed_after,
        "payment": new_payment,
        "months": rows_out,
        "paid_off": owed <= 0,
        "total_interest": total,
    }
