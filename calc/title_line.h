#pragma once

#include <string>

namespace calc {

// "10 万 10 年还款表": the amount text exactly as typed, then the years of the term.
std::string TitleLine(const std::string& amountText, int termIndex);

}  // namespace calc
