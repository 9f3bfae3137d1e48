#pragma once

#include <string>
#include <vector>

namespace calc {

// Where the minus sign of a negative number stands, as regional settings describe it.
enum class NegativeForm {
  Parentheses,         // (1.1)
  LeadingMinus,        // -1.1
  LeadingMinusSpace,   // - 1.1
  TrailingMinus,       // 1.1-
  TrailingSpaceMinus,  // 1.1 -
};

// The user's regional number conventions. The defaults are those of Chinese (PRC).
struct NumberConventions {
  std::string decimalPoint = ".";
  std::string groupSeparator = ",";
  // Group sizes counted leftwards from the decimal point; the last size repeats. Empty: no
  // grouping.
  std::vector<int> grouping = {3};
  std::string minusSign = "-";
  NegativeForm negativeForm = NegativeForm::LeadingMinus;
  bool leadingZero = true;
};

}  // namespace calc
