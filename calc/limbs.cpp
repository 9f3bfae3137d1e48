#include "calc/limbs.h"

#include <algorithm>

namespace calc {

void Limbs::resize(std::size_t size) {
  if (size <= kInPlace) {
    if (size_ > kInPlace) {
      std::copy_n(onHeap_.begin(), size, inPlace_.begin());
      onHeap_.clear();
    } else if (size > size_) {
      std::fill(inPlace_.begin() + static_cast<std::ptrdiff_t>(size_),
                inPlace_.begin() + static_cast<std::ptrdiff_t>(size), 0);
    }
  } else {
    if (size_ <= kInPlace) {
      onHeap_.assign(inPlace_.begin(), inPlace_.begin() + static_cast<std::ptrdiff_t>(size_));
    }
    onHeap_.resize(size, 0);
  }
  size_ = size;
}

bool operator==(const Limbs& a, const Limbs& b) {
  return std::equal(a.data(), a.data() + a.size(), b.data(), b.data() + b.size());
}

}  // namespace calc
