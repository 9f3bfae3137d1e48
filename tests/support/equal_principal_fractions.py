"""等额本金 computed apart from the program, in exact fractions: the loan in fen, each month's
principal the loan divided by the months and the last month what is left, each month's interest
what is owed times the monthly rate, every step rounded to the fen with halves away from zero."""
from fractions import Fraction


def rounded(value):
    """To a whole number, halves away from zero."""
    whole = (abs(value) * 2 + 1) // 2
    return whole if value >= 0 else -whole


def equal_principal(amount, rate, months):
    """The loan of `amount` 万 at the monthly rate `rate` in percent (texts as typed, with a point)
    over `months` months: the loan in fen, the monthly decrease in fen and a row a month of what is
    owed at its start, the payment, the interest, the principal, the interest so far and the
    payments so far, all in fen."""
    loan = rounded(Fraction(amount) * 1000000)
    monthly_rate = Fraction(rate) / 100
    monthly = rounded(Fraction(loan, months))
    rows = []
    owed, total_interest, total_paid = loan, 0, 0
    for month in range(1, months + 1):
        principal = monthly if month < months else owed
        interest = rounded(owed * monthly_rate)
        payment = principal + interest
        total_interest += interest
        total_paid += payment
        rows.append((owed, payment, interest, principal, total_interest, total_paid))
        owed -= principal
    return loan, rounded(monthly * monthly_rate), rows
