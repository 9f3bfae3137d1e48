#pragma once

#include <memory>
#include <string>

#include "sheet/spreadsheet.h"
#include "sheet/xlsx/workbook_data.h"

// What the objects of the in-process workbook share between its files.
namespace sheet::xlsx {

struct Session;

// A sheet as its objects reach it; the workbook lives as long as any of them.
struct SheetRef {
  std::shared_ptr<Session> session;
  std::shared_ptr<WorkbookData> book;
  SheetData* sheet = nullptr;

  SheetData& Data() const { return *sheet; }
  // Notes why the operation failed and answers false, for a setter to return.
  bool Refuse(const std::string& operation, const std::string& why) const;
};

// The sheet behind a worksheet of the in-process workbook; none for another application's.
const SheetRef* SheetOf(XlWorksheet& worksheet);

// ChartObjects.Add(...).Chart on the sheet.
std::unique_ptr<XlChart> AddChartTo(const SheetRef& sheet, const ChartPlace& place);

}  // namespace sheet::xlsx
