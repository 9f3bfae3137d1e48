#pragma once

#include <cstdint>
#include <optional>

// Money in whole fen, as a bank counts it: amounts taken from the doubles a sheet holds, and a
// month's interest at a rate kept as the decimal the user typed, so that no binary fraction
// decides which way a half fen goes. Beside fen.h, which reckons exactly from the texts typed
// whatever their size: figures that a sheet's formulas must give again start from the doubles
// those formulas see and are rounded as ROUND rounds them, and stay within 64 bits.
namespace calc {

using Fen64 = std::int64_t;

// A trillion yuan: a double still tells every fen of it apart, and a month's interest on it at
// up to 100 % stays far inside Fen64.
constexpr Fen64 kMaxFen64 = 100'000'000'000'000;

// The amount of yuan rounded to the fen, halves away from zero, on its 15 significant digits, as
// a spreadsheet's ROUND(x, 2) rounds it; none where it is not finite or lies beyond kMaxFen64.
std::optional<Fen64> RoundToFen(double yuan);

// The amount as a spreadsheet cell holds it.
double Yuan(Fen64 fen);

// A monthly rate in percent, held as the decimal it reads as: 0.3675 as 3675 × 10^-4.
class PercentRate {
 public:
  // None for a rate below 0 or above 100, or not finite.
  static std::optional<PercentRate> Of(double percent);

  // The owed amount (at least 0) times the rate, rounded half up to the fen.
  Fen64 InterestOn(Fen64 owed) const;

 private:
  PercentRate(std::uint64_t digits, int scale) : digits_(digits), scale_(scale) {}

  std::uint64_t digits_;  // the rate is digits_ × 10^-scale_ percent
  int scale_;
};

}  // namespace calc
