// The Windows program itself, started under Wine as a person starts it: the notice where no
// spreadsheet application is found, the schedule sent to Excel (the stand-in, out of process)
// under Chinese and under comma-decimal regional settings, the workbook file handed to the program
// of the .xlsx file type where Excel is registered but fails, and the usage notes beside the
// program in the system's code page.
#include <windows.h>

#include <shellapi.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "excel_press_fixture.h"
#include "fake_excel_classes.h"
#include "openers.h"
#include "regional_setting.h"
#include "running_program.h"
#include "sheet/excel/com_handles.h"

namespace {

using sheet::excel::Wide;
using std::chrono::seconds;

// Where the schedule button stands, in pixels from the window's top left.
constexpr int kButtonX = 184;
constexpr int kButtonY = 144;
constexpr const wchar_t* kCaption = L"Varnelo--按揭贷款计算-";
constexpr const wchar_t* kNoticeTitle = L"Varnelo提示";
constexpr const char* kMakerAddress = "https://www.varnelo.example/";

sheet::Date Today() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay};
}

// The program of this build, beside which it writes its usage notes, or the one that
// LOAN_TEST_PROGRAM names, as an installer put it in place.
std::wstring CalculatorProgram() {
  wchar_t named[MAX_PATH] = {};
  if (GetEnvironmentVariableW(L"LOAN_TEST_PROGRAM", named, MAX_PATH) > 0) return named;
  return Wide(LOAN_CALCULATOR_PROGRAM);
}

// Starts the program and waits for its window; false when it does not show.
HWND MainWindow(const RunningProgram& program) {
  return program.WindowStartingWith(kCaption, seconds(60));
}

std::wstring FileProperty(const std::wstring& program, const wchar_t* name) {
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &handle);
  std::vector<BYTE> info(size);
  if (size == 0 || !GetFileVersionInfoW(program.c_str(), 0, size, info.data())) return {};
  wchar_t* value = nullptr;
  UINT length = 0;
  const std::wstring path = std::wstring(L"\\StringFileInfo\\080404B0\\") + name;
  if (!VerQueryValueW(info.data(), path.c_str(), reinterpret_cast<void**>(&value), &length)) {
    return {};
  }
  return std::wstring(value, length > 0 ? length - 1 : 0);
}

// Explorer and the task bar show the program's own icon, and its file's properties name it.
TEST(WindowsProgram, FileCarriesTheIconAndNamesTheCalculator) {
  const std::wstring program = CalculatorProgram();
  EXPECT_GE(ExtractIconExW(program.c_str(), -1, nullptr, nullptr, 0), 1u);
  EXPECT_EQ(FileProperty(program, L"FileDescription"), L"按揭贷款计算");
  EXPECT_EQ(FileProperty(program, L"ProductName"), L"按揭贷款计算");
  EXPECT_EQ(FileProperty(program, L"CompanyName"), L"KestmoorVarnelo");
  EXPECT_EQ(FileProperty(program, L"FileVersion"), Wide(LOAN_VERSION));
}

// Installed, the Start menu entry that LOAN_TEST_SHORTCUT names starts the program.
TEST(WindowsProgram, StartMenuEntryLeadsToTheProgram) {
  wchar_t shortcut[MAX_PATH] = {};
  if (GetEnvironmentVariableW(L"LOAN_TEST_SHORTCUT", shortcut, MAX_PATH) == 0) {
    GTEST_SKIP() << "no installed program";
  }
  ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  wchar_t target[MAX_PATH] = {};
  IShellLinkW* link = nullptr;
  IPersistFile* file = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                 reinterpret_cast<void**>(&link))) &&
      SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
      SUCCEEDED(file->Load(shortcut, STGM_READ))) {
    link->GetPath(target, MAX_PATH, nullptr, 0);
  }
  if (file) file->Release();
  if (link) link->Release();
  CoUninitialize();
  std::error_code error;
  EXPECT_TRUE(std::filesystem::equivalent(target, CalculatorProgram(), error))
      << std::filesystem::path(target);
}

TEST(WindowsProgram, WithoutASpreadsheetApplicationTheNoticeComesBeforeTheWindow) {
  const Openers openers(false);
  RunningProgram program(CalculatorProgram());
  ASSERT_TRUE(program.Started());
  const HWND notice = program.WindowTitled(kNoticeTitle, seconds(60));
  ASSERT_NE(notice, nullptr) << "no notice";
  EXPECT_EQ(program.WindowStartingWith(kCaption, seconds(0)), nullptr)
      << "the window showed before the notice";
  Close(notice);
  const HWND calculator = MainWindow(program);
  ASSERT_NE(calculator, nullptr);
  Close(calculator);
  DWORD code = 1;
  EXPECT_TRUE(program.Ended(seconds(30), &code));
  EXPECT_EQ(code, 0u);
}

struct Desktop {
  const char* name;
  const char* decimal;
  const char* thousand;
};

class ExcelOnTheDesktop : public sheet::excel::ExcelPressTest,
                          public testing::WithParamInterface<Desktop> {};

TEST_P(ExcelOnTheDesktop, PressSendsTheWholeScheduleWithItsChart) {
  const RegionalSetting decimal(L"sDecimal", Wide(GetParam().decimal));
  const RegionalSetting thousand(L"sThousand", Wide(GetParam().thousand));
  const Openers openers(false);
  FakeExcel excel(L"Excel.Application", FakeLanguage::Chinese);
  ASSERT_TRUE(excel.Running());
  RunningProgram program(CalculatorProgram());
  const HWND calculator = MainWindow(program);
  ASSERT_NE(calculator, nullptr);
  EXPECT_EQ(program.WindowTitled(kNoticeTitle, seconds(0)), nullptr);

  ClickAt(calculator, kButtonX, kButtonY);
  FakeExcelRecord record;
  ASSERT_TRUE(WaitFor(
      [&] {
        record = excel.Record();
        return !record.visibility.empty() && record.visibility.back();
      },
      seconds(60)))
      << "Excel was not shown";
  EXPECT_EQ(openers.Opened(), std::string(kMakerAddress) + "\n");

  // The window's figures as the desktop writes them, and the schedule they give.
  if (std::string(GetParam().decimal) == ",") UseCommaDecimals();
  window.today = Today();
  sheet::excel::ExpectSameSheets(record, ExpectedWorkbook());
  Close(calculator);
  EXPECT_TRUE(program.Ended(seconds(30)));
}

// Settings that leave the decimal symbol empty give the same schedule as the Chinese ones.
INSTANTIATE_TEST_SUITE_P(WindowsProgram, ExcelOnTheDesktop,
                         testing::Values(Desktop{"Chinese", ".", ","},
                                         Desktop{"CommaDecimal", ",", "."},
                                         Desktop{"EmptyDecimal", "", ","}),
                         [](const testing::TestParamInfo<Desktop>& desktop) {
                           return desktop.param.name;
                         });

// Where LOAN_TEST_WORKBOOK names, the workbook handed over is kept for readers we did not write.
TEST(WindowsProgram, ExcelThatFailsLeavesTheScheduleToTheProgramOfTheFileType) {
  ClassRegistration broken;
  broken.Server(kBrokenExcelClsid, ProgramFolder() + L"fake_excel_server.exe", kFailToStart);
  broken.ProgramName(L"Excel.Application", kBrokenExcelClsid);
  const Openers openers(true);
  RunningProgram program(CalculatorProgram());
  const HWND calculator = MainWindow(program);
  ASSERT_NE(calculator, nullptr);
  EXPECT_EQ(program.WindowTitled(kNoticeTitle, seconds(0)), nullptr);

  ClickAt(calculator, kButtonX, kButtonY);
  const auto handed = openers.folder / L"RepaymentSchedule.xlsx";
  ASSERT_TRUE(
      WaitFor([&] { return openers.Opened().find(".xlsx") != std::string::npos; }, seconds(60)))
      << openers.Opened();
  EXPECT_EQ(Contents(handed).substr(0, 2), "PK");
  EXPECT_EQ(openers.Opened().find(kMakerAddress), 0u) << "the web page opens first";
  wchar_t keep[MAX_PATH] = {};
  if (GetEnvironmentVariableW(L"LOAN_TEST_WORKBOOK", keep, MAX_PATH) > 0) {
    std::filesystem::copy_file(handed, keep, std::filesystem::copy_options::overwrite_existing);
  }
  Close(calculator);
  EXPECT_TRUE(program.Ended(seconds(30)));
}

// Written in the ANSI code page where it holds Chinese (936 on a Chinese system), else in UTF-8,
// so that the text is never lost to question marks; the notes of an earlier start, edited by hand
// since and longer than these, are replaced whole.
TEST(WindowsProgram, UsageNotesBesideTheProgramAreInTheSystemsCodePage) {
  const auto notes = std::filesystem::path(CalculatorProgram()).parent_path() / L"使用说明.txt";
  const std::string earlier(Contents(LOAN_ABOUT_TEXT).size() * 2, 'x');
  std::ofstream(notes, std::ios::binary) << earlier;
  ASSERT_EQ(Contents(notes), earlier);
  const Openers openers(false);
  FakeExcel excel(L"Excel.Application", FakeLanguage::Chinese);
  RunningProgram program(CalculatorProgram());
  const HWND calculator = MainWindow(program);
  ASSERT_NE(calculator, nullptr);
  Close(calculator);
  EXPECT_TRUE(program.Ended(seconds(30)));

  const std::string about = Contents(LOAN_ABOUT_TEXT);
  const std::wstring text = Wide(about) + L"\r\n";
  const UINT codePage = GetACP() == 936 ? 936 : CP_UTF8;
  const int length = WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string expected(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), expected.data(),
                      length, nullptr, nullptr);
  EXPECT_EQ(Contents(notes), expected) << "code page " << GetACP();
  if (const char* page = std::getenv("LOAN_TEST_CODE_PAGE")) {
    EXPECT_EQ(GetACP(), std::stoul(page));
  }
}

}  // namespace
