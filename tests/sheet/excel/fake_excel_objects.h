#pragma once

// The stand-in's Excel objects, for the members the program uses: the application, its
// workbooks, a workbook, a worksheet, a range (with its cells), characters and a font. Each
// keeps what it is told in the record of the process's state. The sheets' collection and the
// charts are in fake_excel_chart.h.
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

// The sheet numbered `sheet`; only the first has cells.
class FakeWorksheet final : public FakeAutomationObject {
 public:
  FakeWorksheet(FakeExcelState& state, int sheet);
  std::optional<FakePlace> Place() const override { return FakePlace{sheet_, {}}; }

 private:
  int sheet_;
};

// One area or several joined by commas, as "A1:I1,A2:B2" or whole columns "C:C,E:J" name them,
// of the first sheet.
class FakeRange final : public FakeAutomationObject {
 public:
  FakeRange(FakeExcelState& state, std::vector<sheet::CellArea> areas);
  std::optional<FakePlace> Place() const override { return FakePlace{1, Path()}; }

 private:
  HRESULT PutValue(FakeCall& call);
  HRESULT PutArray(const SAFEARRAY* array, FakeLanguage language, EXCEPINFO* exception);
  HRESULT GetValue(FakeCall& call) const;
  HRESULT PutNumberFormat(FakeCall& call, FakeLanguage language);
  HRESULT PutColumnWidth(FakeCall& call);
  HRESULT PutFlag(FakeCall& call, const std::string& member);
  HRESULT PutMergeCells(FakeCall& call);
  // Stores a value as Excel does; `alone` for a value set by itself rather than in an array.
  HRESULT Store(int row, int column, const VARIANT& value, bool alone, FakeLanguage language);
  std::string ColumnFormat(int column) const;

  std::vector<sheet::CellArea> areas_;
};

class FakeCharacters final : public FakeAutomationObject {
 public:
  FakeCharacters(FakeExcelState& state, std::string path);
};

// Whether an area is whole columns: "C:C", "A:J".
bool WholeColumns(const sheet::CellArea& area);

class FakeFont final : public FakeAutomationObject {
 public:
  FakeFont(FakeExcelState& state, std::string path);
};
