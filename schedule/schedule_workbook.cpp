#include "schedule/schedule_workbook.h"

#include "schedule/equal_principal_sheet.h"
#include "schedule/prepayment_sheet.h"
#include "schedule/repayment_chart_sheet.h"
#include "schedule/repayment_table_sheet.h"

namespace schedule {

sheet::Workbook BuildScheduleWorkbook(const ScheduleInputs& inputs,
                                      const calc::NumberConventions& conventions,
                                      sheet::ReasonLog& log) {
  sheet::Workbook book;
  book.sheets.push_back(BuildRepaymentTable(inputs, conventions, log));
  constexpr std::size_t kTable = 0;
  if (auto chart = BuildRepaymentChart(inputs, kTable, log))
    book.sheets.push_back(std::move(*chart));
  if (auto equalPrincipal = BuildEqualPrincipalTable(inputs, conventions, log))
    book.sheets.push_back(std::move(*equalPrincipal));
  if (auto prepayment = BuildPrepaymentSheet(inputs, conventions, log))
    book.sheets.push_back(std::move(*prepayment));
  book.active = kTable;
  return book;
}

}  // namespace schedule
