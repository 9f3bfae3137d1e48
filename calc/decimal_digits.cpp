#include "calc/decimal_digits.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace calc {

namespace {
constexpr int kReliableDigits = 15;
}

DecimalDigits::DecimalDigits(double value) {
  negative_ = value < 0;
  std::array<char, 64> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                          std::fabs(value), std::chars_format::scientific);
  if (error != std::errc{}) return;
  const std::string text(buffer.data(), end);  // d.ddde+XX
  const auto ePosition = text.find('e');
  if (ePosition == std::string::npos) return;  // inf or nan: treated as zero by the text forms
  for (std::size_t i = 0; i < ePosition; ++i) {
    if (text[i] != '.') digits_ += text[i];
  }
  pointPosition_ = std::atoi(text.c_str() + ePosition + 1) + 1;
  TrimZeros();
  RoundToSignificant(kReliableDigits);
}

void DecimalDigits::RoundToSignificant(int count) { RoundAt(count); }

void DecimalDigits::RoundToDecimals(int count) {
  RoundAt(static_cast<long>(pointPosition_) + count);
}

void DecimalDigits::RoundAt(long keep) {
  if (keep >= static_cast<long>(digits_.size())) return;
  if (keep < 0) {
    digits_.clear();
    return;
  }
  const bool up = digits_[static_cast<std::size_t>(keep)] >= '5';
  digits_.resize(static_cast<std::size_t>(keep));
  if (up) {
    auto i = digits_.size();
    while (i > 0 && digits_[i - 1] == '9') {
      digits_[i - 1] = '0';
      --i;
    }
    if (i == 0) {
      digits_.insert(digits_.begin(), '1');
      ++pointPosition_;
    } else {
      ++digits_[i - 1];
    }
  }
  TrimZeros();
}

void DecimalDigits::TrimZeros() {
  while (!digits_.empty() && digits_.back() == '0') digits_.pop_back();
  std::size_t leading = 0;
  while (leading < digits_.size() && digits_[leading] == '0') ++leading;
  digits_.erase(0, leading);
  pointPosition_ -= static_cast<int>(leading);
  if (digits_.empty()) pointPosition_ = 0;
}

std::string DecimalDigits::IntegerDigits() const {
  if (pointPosition_ <= 0) return "0";
  const auto length = static_cast<std::size_t>(pointPosition_);
  std::string integer = digits_.substr(0, length);
  integer.resize(length, '0');
  return integer;
}

std::string DecimalDigits::FractionDigits(int count) const {
  std::string fraction;
  for (int i = 0; i < count; ++i) {
    const long position = static_cast<long>(pointPosition_) + i;
    const bool present = position >= 0 && position < static_cast<long>(digits_.size());
    fraction += present ? digits_[static_cast<std::size_t>(position)] : '0';
  }
  return fraction;
}

}  // namespace calc
