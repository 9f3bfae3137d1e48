#include "sheet/excel/excel_workbook.h"

#include <vector>

#include "sheet/excel/cell_calls.h"
#include "sheet/excel/excel_chart.h"
#include "sheet/excel/excel_page_setup.h"
#include "sheet/excel/frozen_panes.h"
#include "sheet/excel/list_validation.h"
#include "sheet/excel/sheet_content.h"

namespace sheet::excel {

namespace {

// The workbook's first worksheet, or a new one behind `previous`.
ComPtr<IDispatch> NextSheet(Conversation& conversation, IDispatch* workbook, IDispatch* previous) {
  if (!previous) {
    return DispatchCall(conversation, workbook, L"Worksheets")
        .Argument(ShortVariant(1))
        .GetObject();
  }
  const auto worksheets = DispatchCall(conversation, workbook, L"Worksheets").GetObject();
  return worksheets ? DispatchCall(conversation, worksheets.get(), L"Add")
                          .Named(L"After", ObjectVariant(previous))
                          .GetObject()
                    : ComPtr<IDispatch>();
}

}  // namespace

std::optional<SheetError> FillWorkbook(Conversation& conversation, IDispatch* application,
                                       IDispatch* workbook, const Workbook& book) {
  const auto names = TabNames(book);
  ListValidations lists(conversation, application);
  std::vector<ComPtr<IDispatch>> kept;
  std::vector<IDispatch*> sheets;
  for (std::size_t i = 0; i < book.sheets.size(); ++i) {
    const Sheet& content = book.sheets[i];
    auto sheet = NextSheet(conversation, workbook, sheets.empty() ? nullptr : sheets.back());
    if (!sheet) return SheetError::kNoWorkbook;
    sheets.push_back(sheet.get());
    kept.push_back(std::move(sheet));
    if (!content.name.empty()) {
      DispatchCall(conversation, sheets.back(), L"Name").Put(TextVariant(content.name));
    }
    SendSheetContent(conversation, sheets.back(), content);
    if (conversation.cannotWork) return conversation.cannotWork;
    SendFontRuns(conversation, sheets.back(), content);
    SendNotes(conversation, sheets.back(), content);
    lists.Send(sheets.back(), names[i], content.validations);
  }
  SendPageSetups(conversation, application, sheets, book);
  SendFrozenPanes(conversation, workbook, sheets, book);
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    for (const auto& chart : book.sheets[i].charts) {
      if (chart.sourceSheet < sheets.size()) {
        SendChart(conversation, sheets[i], sheets[chart.sourceSheet], chart);
      }
    }
  }
  if (book.active < sheets.size())
    DispatchCall(conversation, sheets[book.active], L"Activate").Get();
  return conversation.cannotWork;
}

}  // namespace sheet::excel
