#pragma once

// Owners of what COM hands out, so that each reference and each variant is given back when its
// use ends, on every path.
#include <windows.h>

#include <oaidl.h>

#include <string>
#include <utility>

namespace sheet::excel {

template <typename Interface>
class ComPtr {
 public:
  ComPtr() = default;
  // Takes over a reference the caller was given.
  static ComPtr Adopt(Interface* pointer) {
    ComPtr owner;
    owner.pointer_ = pointer;
    return owner;
  }
  ComPtr(const ComPtr& other) : pointer_(other.pointer_) {
    if (pointer_) pointer_->AddRef();
  }
  ComPtr(ComPtr&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
  ComPtr& operator=(ComPtr other) noexcept {
    std::swap(pointer_, other.pointer_);
    return *this;
  }
  ~ComPtr() {
    if (pointer_) pointer_->Release();
  }

  Interface* get() const { return pointer_; }
  Interface* operator->() const { return pointer_; }
  explicit operator bool() const { return pointer_ != nullptr; }
  Interface** Receive() {
    *this = ComPtr();
    return &pointer_;
  }

 private:
  Interface* pointer_ = nullptr;
};

class Variant {
 public:
  Variant() { VariantInit(&value_); }
  Variant(const Variant&) = delete;
  Variant& operator=(const Variant&) = delete;
  Variant(Variant&& other) noexcept : value_(other.value_) { VariantInit(&other.value_); }
  ~Variant() { VariantClear(&value_); }

  VARIANT* get() { return &value_; }
  const VARIANT& operator*() const { return value_; }

 private:
  VARIANT value_;
};

std::wstring Wide(const std::string& utf8);
std::string Utf8(const wchar_t* wide, int length);

// New variants, owned by the caller.
Variant BoolVariant(bool value);
Variant ShortVariant(short value);
Variant LongVariant(long value);
Variant TextVariant(const std::string& utf8);
Variant DoubleVariant(double value);
// Holds a reference of its own to the object.
Variant ObjectVariant(IDispatch* object);

}  // namespace sheet::excel
