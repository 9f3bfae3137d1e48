#include "calc/fen.h"

#include <charconv>
#include <string>

namespace calc {

namespace {
constexpr std::int64_t kFenPerYuanPower = 2;  // 100 fen
constexpr std::int64_t kFenPerWanPower = 6;   // 10,000 yuan
constexpr std::int64_t kPercentPower = -2;

// whole × 10^powerOfTen, rounded to a whole number.
BigInteger ShiftedRounded(const BigInteger& whole, std::int64_t powerOfTen) {
  return powerOfTen >= 0 ? whole.TimesPowerOfTen(powerOfTen)
                         : whole.DividedByPowerOfTen(-powerOfTen);
}

// The amount written, times 10^powerOfTen, rounded to a whole number.
BigInteger WholeOf(const DecimalNumber& amount, std::int64_t powerOfTen) {
  return ShiftedRounded(BigInteger::FromDigits(amount.digits, amount.negative),
                        amount.exponent + powerOfTen);
}

}  // namespace

Fen FenOfYuan(const DecimalNumber& yuan) { return WholeOf(yuan, kFenPerYuanPower); }

Fen FenOfWan(const DecimalNumber& wan) { return WholeOf(wan, kFenPerWanPower); }

MonthlyRate::MonthlyRate(const DecimalNumber& percent)
    : digits_(BigInteger::FromDigits(percent.digits, percent.negative)),
      powerOfTen_(percent.exponent + kPercentPower) {}

Fen MonthlyRate::InterestOn(const Fen& owed) const {
  return ShiftedRounded(owed * digits_, powerOfTen_);
}

std::optional<double> YuanOf(const Fen& fen) {
  // A double holds every whole number up to 2^53 exactly, and its division is rounded to the
  // nearest: no need of the digits, which cost a text and its reading for every figure.
  constexpr std::int64_t kExactInDouble = std::int64_t{1} << 53;
  if (const auto whole = fen.ToInt64();
      whole && *whole <= kExactInDouble && *whole >= -kExactInDouble) {
    return static_cast<double>(*whole) / 100;
  }
  const std::string text = fen.ToString() + "e-2";
  double yuan = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), yuan);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return yuan;
}

}  // namespace calc
