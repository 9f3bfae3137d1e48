#include "regional_setting.h"

RegionalSetting::RegionalSetting(const wchar_t* name, const std::wstring& value) : name_(name) {
  RegOpenKeyExW(HKEY_CURRENT_USER, L"Control Panel\\International", 0,
                KEY_QUERY_VALUE | KEY_SET_VALUE, &key_);
  wchar_t old[64] = {};
  DWORD size = sizeof old;
  had_ = RegQueryValueExW(key_, name, nullptr, nullptr, reinterpret_cast<BYTE*>(old), &size) ==
         ERROR_SUCCESS;
  old_ = old;
  Write(value);
}

RegionalSetting::~RegionalSetting() {
  if (had_) {
    Write(old_);
  } else {
    RegDeleteValueW(key_, name_);
  }
  RegCloseKey(key_);
}

void RegionalSetting::Write(const std::wstring& value) {
  RegSetValueExW(key_, name_, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}
