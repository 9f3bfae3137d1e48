#include "title_line.h"

namespace loan {

std::string TitleLine(const std::string& amountText, int termIndex) {
  return amountText + " 万 " + std::to_string(termIndex + 1) + " 年还款表";
}

}  // namespace loan
