#pragma once

namespace calc {

// base raised to a whole power of at least 0, correctly rounded but in the rarest cases: the
// multiplications run in twice the precision of a double. The result is the same on every
// platform, where the C library's pow differs in its last digits from one to the next.
double IntegerPower(double base, int exponent);

}  // namespace calc
