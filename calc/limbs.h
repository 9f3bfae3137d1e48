#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace calc {

// The limbs of a whole number, the lowest first: up to four kept in the object itself, which holds
// every figure of a loan a person takes with no allocation, more on the heap. New limbs are 0.
class Limbs {
 public:
  Limbs() = default;
  explicit Limbs(std::size_t size) { resize(size); }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::uint32_t* data() { return size_ <= kInPlace ? inPlace_.data() : onHeap_.data(); }
  const std::uint32_t* data() const { return size_ <= kInPlace ? inPlace_.data() : onHeap_.data(); }
  std::uint32_t& operator[](std::size_t i) { return data()[i]; }
  std::uint32_t operator[](std::size_t i) const { return data()[i]; }
  std::uint32_t back() const { return data()[size_ - 1]; }

  void resize(std::size_t size);
  void push_back(std::uint32_t limb) {
    resize(size_ + 1);
    data()[size_ - 1] = limb;
  }
  void pop_back() { resize(size_ - 1); }

  friend bool operator==(const Limbs& a, const Limbs& b);

 private:
  static constexpr std::size_t kInPlace = 4;

  std::size_t size_ = 0;
  std::array<std::uint32_t, kInPlace> inPlace_{};
  std::vector<std::uint32_t> onHeap_;  // all of them, where they are more than kInPlace
};

}  // namespace calc
