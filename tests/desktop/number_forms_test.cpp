// The leading zero and the negative number form read from the user's regional settings, as the
// test sets them and puts them back.
#include "desktop/number_forms.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace desktop {
namespace {

std::wstring UserSetting(LCTYPE item) {
  wchar_t value[16] = {};
  GetLocaleInfoW(LOCALE_USER_DEFAULT, item, value, 16);
  return value;
}

class UserNumberFormsTest : public testing::Test {
 protected:
  void SetUp() override {
    leadingZero_ = UserSetting(LOCALE_ILZERO);
    negativeForm_ = UserSetting(LOCALE_INEGNUMBER);
  }
  void TearDown() override {
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_ILZERO, leadingZero_.c_str());
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_INEGNUMBER, negativeForm_.c_str());
  }

  static void Set(LCTYPE item, const wchar_t* value) {
    ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, item, value));
  }

 private:
  std::wstring leadingZero_;
  std::wstring negativeForm_;
};

TEST_F(UserNumberFormsTest, FollowTheUsersSettings) {
  const struct {
    const wchar_t* leadingZero;
    const wchar_t* negativeForm;
    bool expectedLeadingZero;
    calc::NegativeForm expectedNegativeForm;
  } rows[] = {
      {L"1", L"1", true, calc::NegativeForm::LeadingMinus},
      {L"0", L"0", false, calc::NegativeForm::Parentheses},
      {L"1", L"2", true, calc::NegativeForm::LeadingMinusSpace},
      {L"0", L"3", false, calc::NegativeForm::TrailingMinus},
      {L"1", L"4", true, calc::NegativeForm::TrailingSpaceMinus},
  };
  for (const auto& row : rows) {
    Set(LOCALE_ILZERO, row.leadingZero);
    Set(LOCALE_INEGNUMBER, row.negativeForm);
    const NumberForms forms = UserNumberForms();
    ASSERT_TRUE(forms.leadingZero);
    ASSERT_TRUE(forms.negativeForm);
    EXPECT_EQ(*forms.leadingZero, row.expectedLeadingZero);
    EXPECT_EQ(*forms.negativeForm, row.expectedNegativeForm);
  }
}

}  // namespace
}  // namespace desktop
