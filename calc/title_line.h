#pragma once

#include <string>

namespace calc {

// "10 万 10 年还款表": the amount text exactly as typed, then the years of the term.
std::string TitleLine(const std::string& amountText, int termIndex);

// "10 万 10 年等额本金还款表": the title line's loan, repaid in equal parts of its principal.
std::string EqualPrincipalTitle(const std::string& amountText, int termIndex);

// "10 万 10 年还款构成": the title line's loan, as the title of the chart of its payments.
std::string ChartTitle(const std::string& amountText, int termIndex);

// "10 万 10 年提前还款": the title line's loan, as the title of the prepayment's sheet.
std::string PrepaymentTitle(const std::string& amountText, int termIndex);

}  // namespace calc
