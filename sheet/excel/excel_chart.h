#pragma once

// The chart of a workbook in Excel and the sheet it stands on: the few calls that make them.
#include <functional>
#include <memory>

#include "sheet/excel/com_handles.h"
#include "sheet/excel/dispatch_call.h"
#include "sheet/spreadsheet.h"

namespace sheet::excel {

// What the chart's calls need of the application's objects.
struct ChartCalls {
  std::shared_ptr<Conversation> conversation;
  // A call that first sends Excel the cells written before it, as every change to the workbook
  // does.
  std::function<DispatchCall(IDispatch* object, const wchar_t* member)> change;
};

// The Excel sheet behind a worksheet of this backend; none for another application's.
IDispatch* SheetDispatch(XlWorksheet& worksheet);

// Worksheets.Add(After:=after) on the workbook: the new sheet, or none.
ComPtr<IDispatch> AddSheetAfter(const ChartCalls& calls, IDispatch* workbook, XlWorksheet& after);

// ChartObjects.Add(Left, Top, Width, Height).Chart on the sheet: the new chart, or none.
std::unique_ptr<XlChart> AddChart(const ChartCalls& calls, IDispatch* sheet,
                                  const ChartPlace& place);

}  // namespace sheet::excel
