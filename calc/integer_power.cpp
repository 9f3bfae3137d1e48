#include "calc/integer_power.h"

#include <cmath>

namespace calc {

namespace {

// A value held as the unevaluated sum of two doubles, the second far below the first's last
// digit.
struct DoubleDouble {
  double high;
  double low;
};

DoubleDouble Multiply(DoubleDouble a, DoubleDouble b) {
  const double product = a.high * b.high;
  double error = std::fma(a.high, b.high, -product);
  error += a.high * b.low + a.low * b.high;
  const double sum = product + error;
  return {sum, error - (sum - product)};
}

}  // namespace

double IntegerPower(double base, int exponent) {
  DoubleDouble result{1, 0};
  DoubleDouble square{base, 0};
  for (; exponent > 0; exponent /= 2) {
    if (exponent % 2 == 1) result = Multiply(result, square);
    if (exponent > 1) square = Multiply(square, square);
  }
  return result.high + result.low;
}

}  // namespace calc
