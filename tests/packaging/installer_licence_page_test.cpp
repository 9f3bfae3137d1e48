// The installer's licence page as a person sees it: the installer that LOAN_TEST_INSTALLER names,
// started without /S and taken on from its welcome page, shows our own licence, its Chinese
// whole.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "running_program.h"

namespace {

using std::chrono::seconds;

struct TextControl {
  HWND found = nullptr;
};

// The page's text is a rich edit control (RichEdit20W, or RICHEDIT50W where that is used).
BOOL CALLBACK LookForText(HWND child, LPARAM data) {
  wchar_t name[64] = {};
  GetClassNameW(child, name, 64);
  if (_wcsnicmp(name, L"RichEdit", 8) != 0 || !IsWindowVisible(child)) return TRUE;
  reinterpret_cast<TextControl*>(data)->found = child;
  return FALSE;
}

// The text a control of another process holds, as it answers WM_GETTEXT.
std::wstring TextOf(HWND control) {
  DWORD_PTR length = 0;
  SendMessageTimeoutW(control, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &length);
  std::wstring text(length + 1, L'\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                      SMTO_ABORTIFHUNG, 5000, &copied);
  text.resize(copied);
  return text;
}

TEST(Installer, LicencePageShowsOurLicence) {
  wchar_t installer[MAX_PATH] = {};
  ASSERT_GT(GetEnvironmentVariableW(L"LOAN_TEST_INSTALLER", installer, MAX_PATH), 0u);
  const RunningProgram setup(installer);
  ASSERT_TRUE(setup.Started());
  const HWND window = setup.WindowStartingWith(L"", seconds(60));
  ASSERT_NE(window, nullptr) << "the installer shows no window";
  // On from the welcome page, as its Next button goes.
  SendMessageW(window, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(window, IDOK)));
  std::wstring text;
  ASSERT_TRUE(WaitFor(
      [&] {
        TextControl page;
        EnumChildWindows(window, LookForText, reinterpret_cast<LPARAM>(&page));
        if (page.found) text = TextOf(page.found);
        return !text.empty();
      },
      seconds(30)))
      << "no licence page after the welcome page";
  EXPECT_NE(text.find(L"License: Varnelo-freeware"), std::wstring::npos) << text;
  EXPECT_NE(text.find(L"本软件为免费软件"), std::wstring::npos) << text;
  EXPECT_NE(text.find(L"This program is free of charge"), std::wstring::npos) << text;
}

}  // namespace
