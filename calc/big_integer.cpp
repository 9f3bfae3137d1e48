#include "calc/big_integer.h"

#include <algorithm>
#include <array>

namespace calc {

namespace {

constexpr std::uint32_t kBase = 1000000000;
constexpr int kLimbDigits = 9;
constexpr std::array<std::uint32_t, kLimbDigits> kPowersOfTen = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

void Trim(Limbs& limbs) {
  while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
}

int CompareMagnitudes(const Limbs& a, const Limbs& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (auto i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

Limbs AddMagnitudes(const Limbs& a, const Limbs& b) {
  Limbs sum(std::max(a.size(), b.size()) + 1);
  std::uint32_t carry = 0;
  for (std::size_t i = 0; i < sum.size(); ++i) {
    std::uint32_t digit = carry;
    if (i < a.size()) digit += a[i];
    if (i < b.size()) digit += b[i];
    carry = digit >= kBase ? 1 : 0;
    sum[i] = digit - carry * kBase;
  }
  Trim(sum);
  return sum;
}

Limbs PlusOne(const Limbs& a) {
  Limbs one;
  one.push_back(1);
  return AddMagnitudes(a, one);
}

// a − b where a is at least b.
Limbs SubtractMagnitudes(const Limbs& a, const Limbs& b) {
  Limbs difference(a.size());
  std::int64_t borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    std::int64_t digit = static_cast<std::int64_t>(a[i]) - borrow;
    if (i < b.size()) digit -= b[i];
    borrow = digit < 0 ? 1 : 0;
    difference[i] = static_cast<std::uint32_t>(digit + borrow * kBase);
  }
  Trim(difference);
  return difference;
}

// The limbs from `first` on, shifted down to the lowest place.
Limbs Above(const Limbs& a, std::size_t first) {
  Limbs kept(a.size() - std::min(first, a.size()));
  for (std::size_t i = 0; i < kept.size(); ++i) kept[i] = a[first + i];
  return kept;
}

// Multiplied by a factor below the base, with `zeros` limbs of 0 below.
Limbs TimesSmall(const Limbs& a, std::uint32_t factor, std::size_t zeros) {
  Limbs product(zeros + a.size() + 1);
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const std::uint64_t digit = static_cast<std::uint64_t>(a[i]) * factor + carry;
    product[zeros + i] = static_cast<std::uint32_t>(digit % kBase);
    carry = digit / kBase;
  }
  product[zeros + a.size()] = static_cast<std::uint32_t>(carry);
  Trim(product);
  return product;
}

// Divided by a divisor of at least 1, truncated; `remainder` takes what is left.
Limbs DividedBySmall(const Limbs& a, std::uint32_t divisor, std::uint64_t& remainder) {
  Limbs quotient(a.size());
  remainder = 0;
  for (auto i = a.size(); i-- > 0;) {
    const std::uint64_t current = remainder * kBase + a[i];
    quotient[i] = static_cast<std::uint32_t>(current / divisor);
    remainder = current % divisor;
  }
  Trim(quotient);
  return quotient;
}

}  // namespace

BigInteger::BigInteger(std::int64_t value) : negative_(value < 0) {
  // Through the unsigned magnitude, which also holds that of the smallest int64.
  std::uint64_t magnitude =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  while (magnitude > 0) {
    limbs_.push_back(static_cast<std::uint32_t>(magnitude % kBase));
    magnitude /= kBase;
  }
}

BigInteger::BigInteger(Limbs limbs, bool negative)
    : limbs_(std::move(limbs)), negative_(negative && !limbs_.empty()) {}

BigInteger BigInteger::FromDigits(std::string_view digits, bool negative) {
  Limbs limbs((digits.size() + kLimbDigits - 1) / kLimbDigits);
  std::size_t limb = 0;
  for (auto end = digits.size(); end > 0; ++limb) {
    const auto start = end > kLimbDigits ? end - kLimbDigits : 0;
    for (auto i = start; i < end; ++i) {
      limbs[limb] = limbs[limb] * 10 + static_cast<std::uint32_t>(digits[i] - '0');
    }
    end = start;
  }
  Trim(limbs);
  return {std::move(limbs), negative};
}

std::string BigInteger::ToString() const {
  if (limbs_.empty()) return "0";
  std::string text = negative_ ? "-" : "";
  text += std::to_string(limbs_.back());
  for (auto i = limbs_.size() - 1; i-- > 0;) {
    const std::string limb = std::to_string(limbs_[i]);
    text.append(kLimbDigits - limb.size(), '0');
    text += limb;
  }
  return text;
}

std::optional<std::int64_t> BigInteger::ToInt64() const {
  if (limbs_.size() > 2) return std::nullopt;
  std::int64_t value = 0;
  for (auto i = limbs_.size(); i-- > 0;) value = value * kBase + limbs_[i];
  return negative_ ? -value : value;
}

BigInteger BigInteger::TimesPowerOfTen(std::int64_t count) const {
  if (limbs_.empty() || count <= 0) return *this;
  return {TimesSmall(limbs_, kPowersOfTen[static_cast<std::size_t>(count % kLimbDigits)],
                     static_cast<std::size_t>(count / kLimbDigits)),
          negative_};
}

BigInteger BigInteger::DividedByPowerOfTen(std::int64_t count) const {
  if (count <= 0) return *this;
  // The first digit dropped decides the rounding: 5 or more is half or more.
  const auto last = static_cast<std::uint64_t>(count - 1);
  const auto lastLimb = last / kLimbDigits;
  if (lastLimb >= limbs_.size()) return {};
  const bool up = limbs_[lastLimb] / kPowersOfTen[last % kLimbDigits] % 10 >= 5;
  std::uint64_t remainder = 0;
  Limbs quotient =
      DividedBySmall(Above(limbs_, static_cast<std::size_t>(count / kLimbDigits)),
                     kPowersOfTen[static_cast<std::size_t>(count % kLimbDigits)], remainder);
  return {up ? PlusOne(quotient) : std::move(quotient), negative_};
}

BigInteger BigInteger::DividedBy(std::uint32_t divisor) const {
  std::uint64_t remainder = 0;
  Limbs quotient = DividedBySmall(limbs_, divisor, remainder);
  const bool up = 2 * remainder >= divisor;
  return {up ? PlusOne(quotient) : std::move(quotient), negative_};
}

BigInteger BigInteger::Sum(const BigInteger& a, const BigInteger& b, bool negateB) {
  const bool bNegative = b.negative_ != negateB;
  if (a.negative_ == bNegative) return {AddMagnitudes(a.limbs_, b.limbs_), a.negative_};
  if (CompareMagnitudes(a.limbs_, b.limbs_) >= 0) {
    return {SubtractMagnitudes(a.limbs_, b.limbs_), a.negative_};
  }
  return {SubtractMagnitudes(b.limbs_, a.limbs_), bNegative};
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
  return BigInteger::Sum(a, b, false);
}

BigInteger operator-(const BigInteger& a, const BigInteger& b) {
  return BigInteger::Sum(a, b, true);
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
  if (a.IsZero() || b.IsZero()) return {};
  Limbs product(a.limbs_.size() + b.limbs_.size());
  for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
      // Below 10^9 + (10^9 − 1)^2 + 10^9: within 64 bits, and the carry below the base.
      const std::uint64_t digit =
          product[i + j] + static_cast<std::uint64_t>(a.limbs_[i]) * b.limbs_[j] + carry;
      product[i + j] = static_cast<std::uint32_t>(digit % kBase);
      carry = digit / kBase;
    }
    product[i + b.limbs_.size()] = static_cast<std::uint32_t>(carry);
  }
  Trim(product);
  return {std::move(product), a.negative_ != b.negative_};
}

}  // namespace calc
