#include "calc/fen.h"

#include <charconv>
#include <string>

namespace calc {

namespace {
constexpr std::int64_t kFenPerYuanPower = 2;  // 100 fen
constexpr std::int64_t kFenPerWanPower = 6;   // 10,000 yuan
constexpr std::int64_t kPercentPower = -2;
}  // namespace

BigInteger ScaledRounded(const BigInteger& whole, const DecimalNumber& factor,
                         std::int64_t powerOfTen) {
  const BigInteger product = whole * BigInteger::FromDigits(factor.digits, factor.negative);
  const std::int64_t shift = factor.exponent + powerOfTen;
  return shift >= 0 ? product.TimesPowerOfTen(shift) : product.DividedByPowerOfTen(-shift);
}

Fen FenOfYuan(const DecimalNumber& yuan) {
  return ScaledRounded(BigInteger(1), yuan, kFenPerYuanPower);
}

Fen FenOfWan(const DecimalNumber& wan) {
  return ScaledRounded(BigInteger(1), wan, kFenPerWanPower);
}

Fen InterestAt(const Fen& owed, const DecimalNumber& ratePercent) {
  return ScaledRounded(owed, ratePercent, kPercentPower);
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
