#include "calc/title_line.h"

namespace calc {

namespace {

std::string Loan(const std::string& amountText, int termIndex) {
  return amountText + " 万 " + std::to_string(termIndex + 1) + " 年";
}

}  // namespace

std::string TitleLine(const std::string& amountText, int termIndex) {
  return Loan(amountText, termIndex) + "还款表";
}

std::string EqualPrincipalTitle(const std::string& amountText, int termIndex) {
  return Loan(amountText, termIndex) + "等额本金还款表";
}

std::string ChartTitle(const std::string& amountText, int termIndex) {
  return Loan(amountText, termIndex) + "还款构成";
}

std::string PrepaymentTitle(const std::string& amountText, int termIndex) {
  return Loan(amountText, termIndex) + "提前还款";
}

}  // namespace calc
