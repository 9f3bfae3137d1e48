// The stand-in behaves as Excel does where the program's tests rely on it: it runs in a process
// of its own, reads typed text by the call's locale and format words in its own language only,
// gives a date a format when it is set alone but not in an array, and refuses calls when told.
#include <gtest/gtest.h>

#include <objbase.h>

#include <optional>
#include <ostream>
#include <string>

#include "fake_excel.h"
#include "fake_excel_classes.h"
#include "sheet/excel/com_handles.h"

namespace sheet::excel {
namespace {

constexpr LCID kEnglishLocale = 0x0409;
constexpr LCID kChineseLocale = 0x0804;
constexpr const char* kTypedYuan = "[$￥-804]#,##0.00;-[$￥-804]#,##0.00";

// The codes of an exception raised.
struct Raised {
  SCODE scode = 0;
  WORD wCode = 0;
  friend bool operator==(const Raised&, const Raised&) = default;
};

// Calls a member by name, in the locale given; `raised` takes the codes of an exception raised.
HRESULT Call(IDispatch* object, const wchar_t* member, std::vector<VARIANT> arguments,
             const VARIANT* assigned, VARIANT* result, LCID locale = LOCALE_USER_DEFAULT,
             Raised* raised = nullptr) {
  DISPID id = 0;
  auto* name = const_cast<LPOLESTR>(member);
  if (const HRESULT found = object->GetIDsOfNames(IID_NULL, &name, 1, locale, &id); FAILED(found)) {
    return found;
  }
  std::vector<VARIANT> passed(arguments.rbegin(), arguments.rend());
  DISPID put = DISPID_PROPERTYPUT;
  if (assigned) passed.insert(passed.begin(), *assigned);
  DISPPARAMS parameters{passed.data(), assigned ? &put : nullptr, static_cast<UINT>(passed.size()),
                        assigned ? 1u : 0u};
  EXCEPINFO exception{};
  const HRESULT outcome =
      object->Invoke(id, IID_NULL, locale, assigned ? DISPATCH_PROPERTYPUT : DISPATCH_PROPERTYGET,
                     &parameters, result, &exception, nullptr);
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrHelpFile);
  if (raised) *raised = {exception.scode, exception.wCode};
  return outcome;
}

ComPtr<IDispatch> Get(IDispatch* object, const wchar_t* member,
                      std::vector<VARIANT> arguments = {}) {
  Variant result;
  if (!object || FAILED(Call(object, member, std::move(arguments), nullptr, result.get())) ||
      (*result).vt != VT_DISPATCH) {
    return {};
  }
  return ComPtr<IDispatch>::Adopt(std::exchange(result.get()->pdispVal, nullptr));
}

class TheStandIn : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
  }
  void TearDown() override {
    sheet_ = {};
    workbook_ = {};
    workbooks_ = {};
    application_ = {};
    fake_.reset();
    CoUninitialize();
  }

  // Starts the stand-in in the language and opens the first sheet of a new workbook.
  void Start(FakeLanguage language) {
    fake_.emplace(L"Excel.Application", language);
    ASSERT_TRUE(fake_->Running());
    ASSERT_TRUE(
        SUCCEEDED(CoCreateInstance(kFakeExcelClsid, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch,
                                   reinterpret_cast<void**>(application_.Receive()))));
    workbooks_ = Get(application_.get(), L"Workbooks");
    workbook_ = Get(workbooks_.get(), L"Add");
    sheet_ = Get(workbook_.get(), L"Worksheets", {*ShortVariant(1)});
    ASSERT_TRUE(sheet_);
  }
  ComPtr<IDispatch> Range(const char* address) {
    const Variant text = TextVariant(address);
    return Get(sheet_.get(), L"Range", {*text});
  }
  // Characters(Start:=start, Length:=length) of the range.
  ComPtr<IDispatch> Characters(const char* address, long start, long length) {
    const auto range = Range(address);
    DISPID ids[3] = {};
    LPOLESTR names[3] = {const_cast<LPOLESTR>(L"Characters"), const_cast<LPOLESTR>(L"Start"),
                         const_cast<LPOLESTR>(L"Length")};
    if (!range || FAILED(range->GetIDsOfNames(IID_NULL, names, 3, LOCALE_USER_DEFAULT, ids))) {
      return {};
    }
    VARIANT stretch[2] = {*LongVariant(start), *LongVariant(length)};
    DISPPARAMS parameters{stretch, ids + 1, 2, 2};
    Variant characters;
    if (FAILED(range->Invoke(ids[0], IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET,
                             &parameters, characters.get(), nullptr, nullptr)) ||
        (*characters).vt != VT_DISPATCH) {
      return {};
    }
    return ComPtr<IDispatch>::Adopt(std::exchange(characters.get()->pdispVal, nullptr));
  }
  HRESULT Put(const char* address, const wchar_t* member, const VARIANT& value,
              LCID locale = LOCALE_USER_DEFAULT, Raised* raised = nullptr) {
    const auto range = Range(address);
    return range ? Call(range.get(), member, {}, &value, nullptr, locale, raised) : E_FAIL;
  }
  FakeExcelCell CellA1() {
    const auto record = fake_->Record();
    const auto at = record.cells.find({1, 1});
    return at == record.cells.end() ? FakeExcelCell{} : at->second;
  }

  std::optional<FakeExcel> fake_;
  ComPtr<IDispatch> application_;
  ComPtr<IDispatch> workbooks_;
  ComPtr<IDispatch> workbook_;
  ComPtr<IDispatch> sheet_;
};

TEST_F(TheStandIn, RunsInAProcessOfItsOwn) {
  Start(FakeLanguage::Chinese);
  const long server = fake_->Record().processId;
  EXPECT_GT(server, 0);
  EXPECT_NE(server, static_cast<long>(GetCurrentProcessId()));
}

DISPID IdOf(IDispatch* object, const wchar_t* name) {
  DISPID id = DISPID_UNKNOWN;
  auto* names = const_cast<LPOLESTR>(name);
  return object && SUCCEEDED(object->GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &id))
             ? id
             : DISPID_UNKNOWN;
}

// As in Excel, so that a client may look a name up once for all the objects that answer to it.
TEST_F(TheStandIn, NumbersANameAlikeOnEveryKindOfObject) {
  Start(FakeLanguage::Chinese);
  const auto sheets = Get(workbook_.get(), L"Worksheets");
  const auto charts = Get(sheet_.get(), L"ChartObjects");
  const DISPID add = IdOf(workbooks_.get(), L"Add");
  EXPECT_NE(add, DISPID_UNKNOWN);
  EXPECT_EQ(IdOf(sheets.get(), L"add"), add);
  EXPECT_EQ(IdOf(charts.get(), L"ADD"), add);

  const DISPID name = IdOf(Get(Characters("A1", 1, 5).get(), L"Font").get(), L"Name");
  EXPECT_NE(name, DISPID_UNKNOWN);
  EXPECT_NE(name, add);
  EXPECT_EQ(IdOf(sheet_.get(), L"Name"), name);
}

struct Typing {
  FakeLanguage language;
  LCID locale;
  const char* text;
  CellValue value;
  const char* format;
};

class TypedText : public TheStandIn, public testing::WithParamInterface<Typing> {};

TEST_P(TypedText, IsReadByTheCallsLocale) {
  Start(GetParam().language);
  const Variant text = TextVariant(GetParam().text);
  ASSERT_EQ(Put("A1", L"Value", *text, GetParam().locale), S_OK);
  const FakeExcelCell cell = CellA1();
  EXPECT_EQ(cell.value, GetParam().value);
  EXPECT_EQ(cell.format, GetParam().format);
}

INSTANTIATE_TEST_SUITE_P(
    EnglishAndChinese, TypedText,
    testing::Values(
        Typing{FakeLanguage::Chinese, LOCALE_USER_DEFAULT, "￥8,533.73", 8533.73, kTypedYuan},
        Typing{FakeLanguage::English, LOCALE_USER_DEFAULT, "￥8,533.73", "￥8,533.73", "General"},
        Typing{FakeLanguage::English, kChineseLocale, "￥8,533.73", 8533.73, kTypedYuan},
        Typing{FakeLanguage::Chinese, kEnglishLocale, "￥8,533.73", "￥8,533.73", "General"},
        Typing{FakeLanguage::English, LOCALE_USER_DEFAULT, "-1,234.5", -1234.5, "General"},
        Typing{FakeLanguage::Chinese, LOCALE_USER_DEFAULT, "12,34", "12,34", "General"}));

struct FormatWord {
  FakeLanguage language;
  const wchar_t* member;
  const char* format;
  const char* stored;  // null: refused
};

class FormatWords : public TheStandIn, public testing::WithParamInterface<FormatWord> {};

TEST_P(FormatWords, AreTakenInTheirOwnLanguageOnly) {
  Start(GetParam().language);
  const Variant format = TextVariant(GetParam().format);
  const HRESULT outcome = Put("A1", GetParam().member, *format);
  if (!GetParam().stored) {
    EXPECT_EQ(outcome, DISP_E_EXCEPTION);
    EXPECT_EQ(CellA1().format, "General");
    return;
  }
  EXPECT_EQ(outcome, S_OK);
  EXPECT_EQ(CellA1().format, GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    EnglishAndChinese, FormatWords,
    testing::Values(
        FormatWord{FakeLanguage::Chinese, L"NumberFormatLocal", "[红色]0.00", "[Red]0.00"},
        FormatWord{FakeLanguage::Chinese, L"NumberFormatLocal", "[Red]0.00", nullptr},
        FormatWord{FakeLanguage::Chinese, L"NumberFormatLocal", "G/通用格式", "General"},
        FormatWord{FakeLanguage::English, L"NumberFormatLocal", "[Red]0.00", "[Red]0.00"},
        FormatWord{FakeLanguage::English, L"NumberFormatLocal", "[红色]0.00", nullptr},
        FormatWord{FakeLanguage::English, L"NumberFormatLocal", "G/通用格式", nullptr},
        FormatWord{FakeLanguage::Chinese, L"NumberFormat", "[Red]0.00", "[Red]0.00"},
        FormatWord{FakeLanguage::Chinese, L"NumberFormat", "[红色]0.00", nullptr},
        FormatWord{FakeLanguage::English, L"NumberFormat", "#,##0.00;(#,##0.00)",
                   "#,##0.00;(#,##0.00)"},
        FormatWord{FakeLanguage::English, L"NumberFormat", "#.##0,00", nullptr},
        FormatWord{FakeLanguage::English, L"NumberFormat", "0.00;#.##0,00", nullptr},
        FormatWord{FakeLanguage::Chinese, L"NumberFormat", "0.0\",0\"", "0.0\",0\""}));

struct StyleWord {
  FakeLanguage language;
  const char* style;
  const char* bold;  // null: refused
};

class StyleWords : public TheStandIn, public testing::WithParamInterface<StyleWord> {};

TEST_P(StyleWords, AreTakenInTheirOwnLanguageOnly) {
  Start(GetParam().language);
  const auto stretchFont = Get(Characters("A1", 1, 5).get(), L"Font");
  ASSERT_TRUE(stretchFont);
  const Variant style = TextVariant(GetParam().style);
  const HRESULT outcome = Call(stretchFont.get(), L"FontStyle", {}, &*style, nullptr);
  const auto settings = fake_->Record().settings;
  const auto bold = settings.find("A1.Characters(1,5).Font.Bold");
  if (!GetParam().bold) {
    EXPECT_EQ(outcome, DISP_E_EXCEPTION);
    EXPECT_EQ(bold, settings.end());
    return;
  }
  EXPECT_EQ(outcome, S_OK);
  ASSERT_NE(bold, settings.end());
  EXPECT_EQ(bold->second, GetParam().bold);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndChinese, StyleWords,
                         testing::Values(StyleWord{FakeLanguage::Chinese, "加粗", "True"},
                                         StyleWord{FakeLanguage::Chinese, "Bold", nullptr},
                                         StyleWord{FakeLanguage::English, "Bold", "True"},
                                         StyleWord{FakeLanguage::English, "加粗", nullptr},
                                         StyleWord{FakeLanguage::English, "Regular", "False"}));

TEST_F(TheStandIn, GivesADateSetAloneAFormatButNotDatesInAnArray) {
  Start(FakeLanguage::Chinese);
  VARIANT date;
  VariantInit(&date);
  date.vt = VT_DATE;
  date.date = 46082;
  ASSERT_EQ(Put("A1", L"Value", date), S_OK);
  SAFEARRAYBOUND bounds[2] = {{2, 1}, {1, 1}};
  Variant array;
  array.get()->parray = SafeArrayCreate(VT_VARIANT, 2, bounds);
  array.get()->vt = VT_ARRAY | VT_VARIANT;
  for (LONG row = 1; row <= 2; ++row) {
    LONG index[2] = {row, 1};
    ASSERT_EQ(SafeArrayPutElement(array.get()->parray, index, &date), S_OK);
  }
  ASSERT_EQ(Put("B1:B2", L"Value", *array), S_OK);
  const auto cells = fake_->Record().cells;
  EXPECT_EQ(cells.at({1, 1}), (FakeExcelCell{46082.0, "m/d/yyyy"}));
  EXPECT_EQ(cells.at({1, 2}), (FakeExcelCell{46082.0, "General"}));
  EXPECT_EQ(cells.at({2, 2}), (FakeExcelCell{46082.0, "General"}));
}

struct Refusal {
  FakeBusy how;
  HRESULT outcome;  // of the refused call
  Raised raised;    // its exception
};

class BusyRefusals : public TheStandIn, public testing::WithParamInterface<Refusal> {};

// Turned away by its message filter, a call fails as it does for a caller whose own filter gives
// up on it; Excel's own answer comes as an exception with its busy code, in scode or in wCode.
TEST_P(BusyRefusals, TurnAwayTheCallsTheStandInIsToldTo) {
  Start(FakeLanguage::Chinese);
  fake_->RefuseAsBusy(1, 2, GetParam().how);
  const Variant on = BoolVariant(true);
  std::vector<HRESULT> outcomes;
  Raised raised;
  outcomes.push_back(Put("A1", L"WrapText", *on, LOCALE_USER_DEFAULT, &raised));
  for (int i = 0; i < 3; ++i) outcomes.push_back(Put("A1", L"WrapText", *on));
  // Each try is two calls: Range, then WrapText.
  EXPECT_EQ(outcomes, (std::vector<HRESULT>{GetParam().outcome, E_FAIL, S_OK, S_OK}));
  EXPECT_EQ(raised, GetParam().raised);
  EXPECT_EQ(fake_->Record().refusedAsBusy, 2);
}

INSTANTIATE_TEST_SUITE_P(
    FilterAndException, BusyRefusals,
    testing::Values(
        Refusal{FakeBusy::ByMessageFilter, RPC_E_CALL_REJECTED, {}},
        Refusal{FakeBusy::InException, DISP_E_EXCEPTION, {static_cast<SCODE>(0x800AC472), 0}},
        Refusal{FakeBusy::InExceptionWCode, DISP_E_EXCEPTION, {0, 0xC472}}),
    [](const testing::TestParamInfo<Refusal>& refusal) {
      return refusal.param.how == FakeBusy::ByMessageFilter ? "ByMessageFilter"
             : refusal.param.how == FakeBusy::InException   ? "InException"
                                                            : "InExceptionWCode";
    });

// Workbooks.Add follows the user's "sheets in a new workbook"; from the one-worksheet template,
// it makes one sheet whatever the setting.
TEST_F(TheStandIn, MakesAsManySheetsAsTheUserSetsSaveFromTheWorksheetTemplate) {
  Start(FakeLanguage::Chinese);
  fake_->SetSheetsInNewWorkbook(3);
  EXPECT_TRUE(Get(workbooks_.get(), L"Add"));
  EXPECT_EQ(fake_->Record().sheets.order, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(Get(workbooks_.get(), L"Add", {*LongVariant(-4167)}));
  EXPECT_EQ(fake_->Record().sheets.order, (std::vector<int>{1}));
  EXPECT_FALSE(Get(workbooks_.get(), L"Add", {*LongVariant(-4109)}));
}

struct Quitting {
  const char* name;
  bool changed;  // the workbook, since it was made
  bool alertsOff;
  bool markedSaved;  // Saved = True
  bool asks;
};

void PrintTo(const Quitting& quitting, std::ostream* os) { *os << quitting.name; }

class Quit : public TheStandIn, public testing::WithParamInterface<Quitting> {};

// With alerts on, Quit asks whether to save a workbook changed since it was made or marked saved;
// the question stays up until a person answers it, and Excel, answered, stays.
TEST_P(Quit, AsksOnlyAboutAChangedWorkbookWithAlertsOn) {
  Start(FakeLanguage::Chinese);
  constexpr long kAnswered = 300;
  fake_->AnswerDialogsAfter(kAnswered);
  const Variant on = BoolVariant(true);
  const Variant off = BoolVariant(false);
  if (GetParam().changed) {
    ASSERT_EQ(Put("A1", L"Value", *on), S_OK);
  }
  if (GetParam().alertsOff) {
    ASSERT_EQ(Call(application_.get(), L"DisplayAlerts", {}, &*off, nullptr), S_OK);
  }
  if (GetParam().markedSaved) {
    ASSERT_EQ(Call(workbook_.get(), L"Saved", {}, &*on, nullptr), S_OK);
  }
  Variant saved;
  ASSERT_EQ(Call(workbook_.get(), L"Saved", {}, nullptr, saved.get()), S_OK);
  EXPECT_EQ((*saved).boolVal != VARIANT_FALSE, !GetParam().changed || GetParam().markedSaved);

  const DWORD start = GetTickCount();
  Variant none;
  EXPECT_EQ(Call(application_.get(), L"Quit", {}, nullptr, none.get()), S_OK);
  const DWORD took = GetTickCount() - start;
  const FakeExcelRecord record = fake_->Record();
  EXPECT_EQ(record.dialogs, GetParam().asks ? 1 : 0);
  EXPECT_EQ(record.quit, !GetParam().asks);
  if (GetParam().asks) {
    EXPECT_GE(took, static_cast<DWORD>(kAnswered));
  }
}

INSTANTIATE_TEST_SUITE_P(AlertsAndSaved, Quit,
                         testing::Values(Quitting{"Changed", true, false, false, true},
                                         Quitting{"Unchanged", false, false, false, false},
                                         Quitting{"ChangedWithAlertsOff", true, true, false, false},
                                         Quitting{"ChangedAndMarkedSaved", true, false, true,
                                                  false}),
                         [](const testing::TestParamInfo<Quitting>& quitting) {
                           return std::string(quitting.param.name);
                         });

// Once the program lets go of all it holds, Excel's process stays where the user has it: shown,
// which puts it under the user's control, or under the user's control while hidden.
TEST_F(TheStandIn, StaysOpenAfterTheProgramWhereTheUserHasIt) {
  for (const bool visible : {false, true}) {
    for (const bool userControl : {false, true}) {
      Start(FakeLanguage::Chinese);
      const Variant on = BoolVariant(true);
      if (visible) {
        ASSERT_EQ(Call(application_.get(), L"Visible", {}, &*on, nullptr), S_OK);
      }
      if (userControl) {
        ASSERT_EQ(Call(application_.get(), L"UserControl", {}, &*on, nullptr), S_OK);
      }
      sheet_ = {};
      workbook_ = {};
      workbooks_ = {};
      application_ = {};
      const FakeExcelRecord record = fake_->Record();
      EXPECT_EQ(record.liveObjects, 0);
      EXPECT_EQ(record.leftOpen, visible || userControl) << visible << userControl;
    }
  }
}

}  // namespace
}  // namespace sheet::excel
