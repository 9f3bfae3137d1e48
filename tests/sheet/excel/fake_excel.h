#pragma once

// An automation object of our own that answers as "Excel.Application" does, for the members the
// program uses. It keeps the cells and what was set on ranges, columns and fonts, counts every
// call and every object still referenced, and can be told to fail a member.
#include <windows.h>

#include <objbase.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "fake_excel_chart.h"
#include "sheet/cell_value.h"
#include "sheet/sheet_address.h"

struct FakeExcelFont {
  std::string name;
  std::string style;
  int size = 0;
};

struct FakeExcelRecord {
  std::map<std::pair<int, int>, sheet::CellValue> cells;  // whichever sheet they are written on
  std::vector<sheet::CellArea> merges;
  std::map<std::string, std::map<std::wstring, long>> rangeFlags;  // by address, then member
  std::map<int, long> columnWidths;
  std::map<int, std::string> columnFormats;    // as given, in the user's language
  std::map<std::string, FakeExcelFont> fonts;  // by "address:start,length"
  std::vector<bool> visibility;
  FakeExcelSheets sheets;
  std::vector<std::wstring> invoked;  // member names, in order
  long nameLookUps = 0;
  long applicationsCreated = 0;
  long liveObjects = 0;
  std::set<std::wstring> failing;  // members that answer with an error
};

// Registers the object for this process under `progId` for as long as it lives; with no
// program name, the object is there but no name leads to it.
class FakeExcelRegistration {
 public:
  FakeExcelRegistration(FakeExcelRecord& record, const wchar_t* progId);
  ~FakeExcelRegistration();
  FakeExcelRegistration(const FakeExcelRegistration&) = delete;
  FakeExcelRegistration& operator=(const FakeExcelRegistration&) = delete;

 private:
  IClassFactory* factory_ = nullptr;
  DWORD cookie_ = 0;
  std::wstring progId_;
  HKEY root_ = nullptr;  // where the name was written, to be taken away again
};
