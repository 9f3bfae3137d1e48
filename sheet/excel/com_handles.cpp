#include "sheet/excel/com_handles.h"

namespace sheet::excel {

std::wstring Wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return wide;
}

std::string Utf8(const wchar_t* wide, int length) {
  if (!wide || length <= 0) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, length, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

Variant BoolVariant(bool value) {
  Variant v;
  v.get()->vt = VT_BOOL;
  v.get()->boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
  return v;
}

Variant ShortVariant(short value) {
  Variant v;
  v.get()->vt = VT_I2;
  v.get()->iVal = value;
  return v;
}

Variant LongVariant(long value) {
  Variant v;
  v.get()->vt = VT_I4;
  v.get()->lVal = value;
  return v;
}

Variant TextVariant(const std::string& utf8) {
  Variant v;
  const std::wstring wide = Wide(utf8);
  v.get()->vt = VT_BSTR;
  v.get()->bstrVal = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
  return v;
}

Variant DoubleVariant(double value) {
  Variant v;
  v.get()->vt = VT_R8;
  v.get()->dblVal = value;
  return v;
}

Variant ObjectVariant(IDispatch* object) {
  Variant v;
  v.get()->vt = VT_DISPATCH;
  v.get()->pdispVal = object;
  if (object) object->AddRef();
  return v;
}

}  // namespace sheet::excel
