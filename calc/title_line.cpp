#include "calc/title_line.h"

namespace calc {

std::string TitleLine(const std::string& amountText, int termIndex) {
  return amountText + " 万 " + std::to_string(termIndex + 1) + " 年还款表";
}

}  // namespace calc
