// The stand-in behaves as Excel does where the program's tests rely on it: it runs in a process
// of its own, reads typed text by the call's locale and format words in its own language only,
// gives a date a format when it is set alone but not in an array, and refuses calls when told.
#include <gtest/gtest.h>

#include <objbase.h>

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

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
  // Calls a method with named arguments only, as the program calls Validation.Add.
  static HRESULT CallNamed(IDispatch* object, const wchar_t* member,
                           std::vector<std::pair<const wchar_t*, VARIANT>> named) {
    std::vector<LPOLESTR> names{const_cast<LPOLESTR>(member)};
    for (const auto& [name, value] : named) names.push_back(const_cast<LPOLESTR>(name));
    std::vector<DISPID> ids(names.size());
    if (!object) return E_POINTER;
    if (const HRESULT found =
            object->GetIDsOfNames(IID_NULL, names.data(), static_cast<UINT>(names.size()),
                                  LOCALE_USER_DEFAULT, ids.data());
        FAILED(found)) {
      return found;
    }
    std::vector<VARIANT> values;
    for (const auto& [name, value] : named) values.push_back(value);
    DISPPARAMS parameters{values.data(), ids.data() + 1, static_cast<UINT>(values.size()),
                          static_cast<UINT>(values.size())};
    Variant result;
    EXCEPINFO exception{};
    const HRESULT outcome = object->Invoke(ids[0], IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD,
                                           &parameters, result.get(), &exception, nullptr);
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
    return outcome;
  }
  FakeExcelSheet FirstSheet() {
    const auto record = fake_->Record();
    return record.SheetAt(0) ? *record.SheetAt(0) : FakeExcelSheet{};
  }
  FakeExcelCell CellA1() {
    const auto cells = FirstSheet().cells;
    const auto at = cells.find({1, 1});
    return at == cells.end() ? FakeExcelCell{} : at->second;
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
  const auto settings = FirstSheet().settings;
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
  const auto cells = FirstSheet().cells;
  EXPECT_EQ(cells.at({1, 1}), (FakeExcelCell{46082.0, "", "m/d/yyyy"}));
  EXPECT_EQ(cells.at({1, 2}), (FakeExcelCell{46082.0, "", "General"}));
  EXPECT_EQ(cells.at({2, 2}), (FakeExcelCell{46082.0, "", "General"}));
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
  EXPECT_EQ(fake_->Record().workbook.order, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(Get(workbooks_.get(), L"Add", {*LongVariant(-4167)}));
  EXPECT_EQ(fake_->Record().workbook.order, (std::vector<int>{1}));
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

// Range.Formula takes the English form in every language of Excel, alone or in an array, and
// keeps the formula apart from the values; a value that is no formula is stored as one.
struct FormulaGiven {
  const char* text;
  bool taken;
};

class Formulas : public TheStandIn, public testing::WithParamInterface<FormulaGiven> {};

TEST_P(Formulas, AreTakenInTheirEnglishFormOnly) {
  Start(FakeLanguage::Chinese);
  const Variant text = TextVariant(GetParam().text);
  const HRESULT outcome = Put("A1", L"Formula", *text);
  if (!GetParam().taken) {
    EXPECT_EQ(outcome, DISP_E_EXCEPTION);
    EXPECT_EQ(CellA1(), FakeExcelCell{});
    return;
  }
  EXPECT_EQ(outcome, S_OK);
  EXPECT_EQ(CellA1().formula, GetParam().text);
  EXPECT_EQ(CellA1().value, CellValue{});
}

INSTANTIATE_TEST_SUITE_P(EnglishOnly, Formulas,
                         testing::Values(FormulaGiven{"=ROUND(SUM(C1:C3),2)", true},
                                         FormulaGiven{"=\"a;b\"&A2", true},
                                         FormulaGiven{"=ROUND(SUM(C1:C3);2)", false},
                                         FormulaGiven{"=SUM(C1:C3", false},
                                         FormulaGiven{"=\"open", false}));

TEST_F(TheStandIn, TakesAnArrayOfFormulasBesideValues) {
  Start(FakeLanguage::Chinese);
  SAFEARRAYBOUND bounds[2] = {{2, 1}, {1, 1}};
  Variant array;
  array.get()->parray = SafeArrayCreate(VT_VARIANT, 2, bounds);
  array.get()->vt = VT_ARRAY | VT_VARIANT;
  const char* formulas[] = {"=A1*2", "=A2*2"};
  for (LONG row = 1; row <= 2; ++row) {
    LONG index[2] = {row, 1};
    Variant formula = TextVariant(formulas[row - 1]);
    ASSERT_EQ(SafeArrayPutElement(array.get()->parray, index, formula.get()), S_OK);
  }
  ASSERT_EQ(Put("A1", L"Value", *DoubleVariant(4)), S_OK);
  ASSERT_EQ(Put("B1:B2", L"Formula", *array), S_OK);
  const auto cells = FirstSheet().cells;
  EXPECT_EQ(cells.at({1, 1}), (FakeExcelCell{4.0, "", "General"}));
  EXPECT_EQ(cells.at({1, 2}), (FakeExcelCell{{}, "=A1*2", "General"}));
  EXPECT_EQ(cells.at({2, 2}), (FakeExcelCell{{}, "=A2*2", "General"}));
}

// A list's Formula1 is parted by the user's list separator; what Excel refuses, it refuses.
struct ListGiven {
  const char* name;
  const char* separator;
  std::vector<std::pair<const wchar_t*, long>> numbers;  // Type, AlertStyle, Operator
  std::string formula;
  std::vector<std::string> choices;  // none: refused
};

void PrintTo(const ListGiven& list, std::ostream* os) { *os << list.name; }

class Lists : public TheStandIn, public testing::WithParamInterface<ListGiven> {};

TEST_P(Lists, ArePartedByTheListSeparatorOrRefused) {
  Start(FakeLanguage::English);
  fake_->SetListSeparator(GetParam().separator);
  const auto validation = Get(Range("B2:B4").get(), L"Validation");
  std::vector<Variant> owned;
  std::vector<std::pair<const wchar_t*, VARIANT>> named;
  for (const auto& [name, number] : GetParam().numbers) {
    owned.push_back(LongVariant(number));
    named.emplace_back(name, *owned.back());
  }
  if (!GetParam().formula.empty()) {
    owned.push_back(TextVariant(GetParam().formula));
    named.emplace_back(L"Formula1", *owned.back());
  }
  const HRESULT outcome = CallNamed(validation.get(), L"Add", named);
  const auto lists = FirstSheet().lists;
  if (GetParam().choices.empty()) {
    EXPECT_NE(outcome, S_OK);
    EXPECT_TRUE(lists.empty());
    return;
  }
  EXPECT_EQ(outcome, S_OK);
  EXPECT_EQ(lists, (std::vector<FakeExcelList>{{{2, 2, 4, 2}, GetParam().choices, 1}}));
  // A range that has a validation takes no other.
  EXPECT_NE(CallNamed(Get(Range("B4:C4").get(), L"Validation").get(), L"Add", named), S_OK);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, Lists,
    testing::Values(
        ListGiven{"Commas", ",", {{L"Type", 3}, {L"AlertStyle", 1}}, "是,否", {"是", "否"}},
        ListGiven{"Semicolons", ";", {{L"Type", 3}}, "是;否", {"是", "否"}},
        ListGiven{"CommasWhereSemicolonsPart", ";", {{L"Type", 3}}, "是,否", {"是,否"}},
        ListGiven{"NoFormula", ",", {{L"Type", 3}}, "", {}},
        ListGiven{"FormulaTooLong", ",", {{L"Type", 3}}, std::string(256, 'x'), {}},
        ListGiven{"NoType", ",", {}, "是,否", {}},
        ListGiven{"UnknownType", ",", {{L"Type", 99}}, "是,否", {}},
        ListGiven{"UnknownAlert", ",", {{L"Type", 3}, {L"AlertStyle", 4}}, "是,否", {}}),
    [](const testing::TestParamInfo<ListGiven>& list) { return std::string(list.param.name); });

// A property of the page set-up, and what Excel keeps of it: null where it refuses it.
struct PageGiven {
  const char* name;
  const wchar_t* member;
  std::function<Variant()> value;
  const char* kept;
};

void PrintTo(const PageGiven& page, std::ostream* os) { *os << page.name; }

class PageSetUps : public TheStandIn, public testing::WithParamInterface<PageGiven> {};

TEST_P(PageSetUps, KeepWhatExcelTakesAndRefuseTheRest) {
  Start(FakeLanguage::Chinese);
  const auto page = Get(sheet_.get(), L"PageSetup");
  const Variant value = GetParam().value();
  const HRESULT outcome = Call(page.get(), GetParam().member, {}, &*value, nullptr);
  const auto kept = FirstSheet().page;
  const std::wstring wide = GetParam().member;
  const std::string member = Utf8(wide.c_str(), static_cast<int>(wide.size()));
  if (!GetParam().kept) {
    EXPECT_NE(outcome, S_OK);
    EXPECT_FALSE(kept.count(member));
    return;
  }
  EXPECT_EQ(outcome, S_OK);
  ASSERT_TRUE(kept.count(member));
  EXPECT_EQ(kept.at(member), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Members, PageSetUps,
    testing::Values(
        PageGiven{"A4", L"PaperSize", [] { return LongVariant(9); }, "9"},
        PageGiven{"NoSuchPaper", L"PaperSize", [] { return LongVariant(999); }, nullptr},
        PageGiven{"Landscape", L"Orientation", [] { return LongVariant(2); }, "2"},
        PageGiven{"Sideways", L"Orientation", [] { return LongVariant(3); }, nullptr},
        PageGiven{"ZoomOff", L"Zoom", [] { return BoolVariant(false); }, "False"},
        PageGiven{"ZoomOn", L"Zoom", [] { return BoolVariant(true); }, nullptr},
        PageGiven{"ZoomTooSmall", L"Zoom", [] { return LongVariant(5); }, nullptr},
        PageGiven{"OnePageWide", L"FitToPagesWide", [] { return LongVariant(1); }, "1"},
        PageGiven{"AsTallAsNeeded", L"FitToPagesTall", [] { return BoolVariant(false); }, "False"},
        PageGiven{"NoPagesTall", L"FitToPagesTall", [] { return LongVariant(0); }, nullptr},
        PageGiven{"TitleRows", L"PrintTitleRows", [] { return TextVariant("$5:$5"); }, "$5:$5"},
        PageGiven{"TitleRowsOfCells", L"PrintTitleRows", [] { return TextVariant("A5:H6"); },
                  "$5:$6"},
        PageGiven{"NoRows", L"PrintTitleRows", [] { return TextVariant("rows"); }, nullptr},
        PageGiven{"PrintArea", L"PrintArea", [] { return TextVariant("$A$1:$H$20"); }, "A1:H20"},
        PageGiven{"Footer", L"CenterFooter", [] { return TextVariant("第 &P 页"); }, "第 &P 页"},
        PageGiven{"FooterTooLong", L"CenterFooter",
                  [] { return TextVariant(std::string(256, 'x')); }, nullptr},
        PageGiven{"Centred", L"CenterHorizontally", [] { return BoolVariant(true); }, "True"}),
    [](const testing::TestParamInfo<PageGiven>& page) { return std::string(page.param.name); });

// With PrintCommunication off, Excel keeps the page set-up and commits it when it is on again;
// never on again, it is lost. An Excel 2007 has no PrintCommunication at all.
TEST_F(TheStandIn, KeepsThePageSetUpWhilePrintCommunicationIsOff) {
  Start(FakeLanguage::Chinese);
  const auto page = Get(sheet_.get(), L"PageSetup");
  ASSERT_EQ(Call(application_.get(), L"PrintCommunication", {}, &*BoolVariant(false), nullptr),
            S_OK);
  ASSERT_EQ(Call(page.get(), L"PaperSize", {}, &*LongVariant(9), nullptr), S_OK);
  EXPECT_TRUE(FirstSheet().page.empty());
  ASSERT_EQ(Call(application_.get(), L"PrintCommunication", {}, &*BoolVariant(true), nullptr),
            S_OK);
  EXPECT_EQ(FirstSheet().page, (std::map<std::string, std::string>{{"PaperSize", "9"}}));

  fake_->WithoutPrintCommunication();
  ComPtr<IDispatch> older;
  ASSERT_TRUE(
      SUCCEEDED(CoCreateInstance(kFakeExcelClsid, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch,
                                 reinterpret_cast<void**>(older.Receive()))));
  EXPECT_NE(IdOf(application_.get(), L"PrintCommunication"), DISPID_UNKNOWN);
  EXPECT_EQ(IdOf(older.get(), L"PrintCommunication"), DISPID_UNKNOWN);
}

// The panes of the workbook's window are those of its active sheet; a hidden Excel has no active
// window.
TEST_F(TheStandIn, FreezesThePanesOfTheActiveSheetInTheWorkbooksWindow) {
  Start(FakeLanguage::Chinese);
  Variant none;
  ASSERT_EQ(Call(application_.get(), L"ActiveWindow", {}, nullptr, none.get()), S_OK);
  EXPECT_EQ((*none).vt, VT_DISPATCH);
  EXPECT_EQ((*none).pdispVal, nullptr);

  const auto sheets = Get(workbook_.get(), L"Worksheets");
  const Variant after = ObjectVariant(sheet_.get());
  ASSERT_EQ(CallNamed(sheets.get(), L"Add", {{L"After", *after}}), S_OK);
  const auto window = Get(workbook_.get(), L"Windows", {*LongVariant(1)});
  ASSERT_TRUE(window);
  EXPECT_EQ(Call(window.get(), L"SplitRow", {}, &*LongVariant(5), nullptr), S_OK);
  EXPECT_EQ(Call(window.get(), L"FreezePanes", {}, &*BoolVariant(true), nullptr), S_OK);
  EXPECT_NE(Call(window.get(), L"SplitColumn", {}, &*LongVariant(-1), nullptr), S_OK);
  const auto record = fake_->Record();
  EXPECT_EQ(record.SheetAt(0)->panes, FakeExcelPanes{});
  EXPECT_EQ(record.SheetAt(1)->panes, (FakeExcelPanes{5, 0, true}));
  EXPECT_FALSE(Get(workbook_.get(), L"Windows", {*LongVariant(2)}));
}

// Sizes, names, colours and notes that Excel refuses.
TEST_F(TheStandIn, RefusesFontsFillsAndNotesThatExcelRefuses) {
  Start(FakeLanguage::Chinese);
  const auto font = Get(Range("A1:B2").get(), L"Font");
  EXPECT_EQ(Call(font.get(), L"Size", {}, &*DoubleVariant(10.5), nullptr), S_OK);
  EXPECT_NE(Call(font.get(), L"Size", {}, &*DoubleVariant(0.5), nullptr), S_OK);
  EXPECT_NE(Call(font.get(), L"Name", {}, &*TextVariant(""), nullptr), S_OK);
  const auto interior = Get(Range("A1").get(), L"Interior");
  EXPECT_EQ(Call(interior.get(), L"Color", {}, &*LongVariant(0xFFFFFF), nullptr), S_OK);
  EXPECT_NE(Call(interior.get(), L"Color", {}, &*LongVariant(0x1000000), nullptr), S_OK);
  const auto note = [&](const char* address, const char* text) {
    Variant comment;
    return Call(Range(address).get(), L"AddComment", {*TextVariant(text)}, nullptr, comment.get());
  };
  EXPECT_EQ(note("C3", "a note"), S_OK);
  EXPECT_NE(note("C3", "again"), S_OK);
  EXPECT_NE(note("D3:D4", "two"), S_OK);
  const auto sheet = FirstSheet();
  EXPECT_EQ(sheet.settings.at("B2.Font.Size"), "10.5");
  EXPECT_EQ(sheet.settings.at("A1.Interior.Color"), "16777215");
  EXPECT_EQ(sheet.notes, (std::map<std::pair<int, int>, std::string>{{{3, 3}, "a note"}}));
}

}  // namespace
}  // namespace sheet::excel
