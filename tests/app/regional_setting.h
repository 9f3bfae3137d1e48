#pragma once

#include <windows.h>

#include <string>

// A value of the user's regional settings ("sDecimal", "sThousand"), set for a test and put back
// afterwards.
class RegionalSetting {
 public:
  RegionalSetting(const wchar_t* name, const std::wstring& value);
  ~RegionalSetting();
  RegionalSetting(const RegionalSetting&) = delete;
  RegionalSetting& operator=(const RegionalSetting&) = delete;

 private:
  void Write(const std::wstring& value);

  const wchar_t* name_;
  HKEY key_ = nullptr;
  bool had_ = false;
  std::wstring old_;
};
