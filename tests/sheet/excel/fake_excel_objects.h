#pragma once

// The stand-in's Excel objects, for the members the program uses: the application, its
// workbooks, a workbook, a worksheet and a range (with its cells); what a range has (characters,
// a font, an interior, a validation) in fake_excel_cell_parts.cpp, a sheet's page set-up and the
// workbook's window in fake_excel_page.cpp. Each keeps what it is told in the record of the
// process's state, and refuses what Excel refuses: a value of the wrong type or out of range. The
// sheets' collection and the charts are in fake_excel_chart.h.
#include <string>
#include <vector>

#include "fake_automation_object.h"
#include "sheet/sheet_address.h"

class FakeApplication final : public FakeAutomationObject {
 public:
  explicit FakeApplication(FakeExcelState& state);
};

class FakeWorkbooks final : public FakeAutomationObject {
 public:
  explicit FakeWorkbooks(FakeExcelState& state);
};

class FakeWorkbook final : public FakeAutomationObject {
 public:
  explicit FakeWorkbook(FakeExcelState& state);
};

// The sheet numbered `sheet`.
class FakeWorksheet final : public FakeAutomationObject {
 public:
  FakeWorksheet(FakeExcelState& state, int sheet);
  std::optional<FakePlace> Place() const override { return FakePlace{sheet_, {}}; }

 private:
  int sheet_;
};

// One area or several joined by commas, as "A1:I1,A2:B2" or whole columns "C:C,E:J" name them,
// of the sheet numbered `sheet`.
class FakeRange final : public FakeAutomationObject {
 public:
  FakeRange(FakeExcelState& state, int sheet, std::vector<sheet::CellArea> areas);
  std::optional<FakePlace> Place() const override { return FakePlace{sheet_, Path()}; }

 private:
  HRESULT PutValues(FakeCall& call, bool formulas);
  HRESULT PutArray(const SAFEARRAY* array, FakeLanguage language, EXCEPINFO* exception);
  HRESULT GetValue(FakeCall& call) const;
  HRESULT PutNumberFormat(FakeCall& call, FakeLanguage language);
  HRESULT PutColumnWidth(FakeCall& call);
  HRESULT PutFlag(FakeCall& call, const std::string& member);
  HRESULT PutMergeCells(FakeCall& call);
  HRESULT AddComment(FakeCall& call);
  // Stores what Value or Formula is given, as Excel does; `alone` for a value set by itself
  // rather than in an array. E_INVALIDARG for a formula that Excel cannot read.
  HRESULT Store(int row, int column, const VARIANT& value, bool alone, FakeLanguage language);
  std::string ColumnFormat(int column) const;
  // "A1.<member>" for each cell of the areas, as the sheet's settings are keyed.
  std::vector<std::string> CellKeys(const std::string& member) const;
  FakeExcelSheet& Sheet() { return SheetRecord(state_, sheet_); }

  int sheet_;
  std::vector<sheet::CellArea> areas_;
};

// Whether an area is whole columns: "C:C", "A:J".
bool WholeColumns(const sheet::CellArea& area);

// A stretch of a range's text: Characters(Start, Length).
class FakeCharacters final : public FakeAutomationObject {
 public:
  FakeCharacters(FakeExcelState& state, int sheet, std::string path);
};

// A font, of the cells keyed by `keys` ("A1.Font", "A2.Font") or of a stretch of text
// ("A1.Characters(1,60).Font"), where each property set is noted for every key.
class FakeFont final : public FakeAutomationObject {
 public:
  FakeFont(FakeExcelState& state, int sheet, std::string path, std::vector<std::string> keys);
};

// The fill of the cells keyed by `keys` ("A1.Interior").
class FakeInterior final : public FakeAutomationObject {
 public:
  FakeInterior(FakeExcelState& state, int sheet, std::string path, std::vector<std::string> keys);
};

// The data validation of a range's areas.
class FakeValidation final : public FakeAutomationObject {
 public:
  FakeValidation(FakeExcelState& state, int sheet, std::string path,
                 std::vector<sheet::CellArea> areas);
};

// The page set-up of the sheet numbered `sheet`: while the application's PrintCommunication is
// off, what is set waits and is committed when it is on again, as Excel does.
class FakePageSetup final : public FakeAutomationObject {
 public:
  FakePageSetup(FakeExcelState& state, int sheet);
};

// The workbook's window, which shows the active sheet: its panes are that sheet's.
class FakeWindow final : public FakeAutomationObject {
 public:
  explicit FakeWindow(FakeExcelState& state);
};
