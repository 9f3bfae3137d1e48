#pragma once

#include <memory>
#include <string>

#include "sheet/excel/busy_retry.h"
#include "sheet/reason_log.h"
#include "sheet/spreadsheet.h"

namespace sheet::excel {

struct Conversation;

// Microsoft Excel through its automation object model, bound late: every member is called by
// name. A workbook goes to Excel in blocks (an array to a range's Value or Formula) and in joined
// property changes, and ends the same whatever Excel's language and the user's regional settings:
// values go as values, formulas and every address in English, formats in their
// language-independent form, dates with Excel's short date form. Excel is started off the
// window's thread, for a bounded time, and calls that it refuses while busy are tried again for a
// bounded time, the window answering meanwhile; one that it takes and leaves unanswered is given
// up after a call's patience. An Excel that leaves out a cell, or a call given up on, cannot
// work: nothing more goes to it but the quit, which asks nothing, its workbooks marked saved; let
// go of, its process is ended where it stays behind hidden. An Excel that ran before the press is
// never touched. Every call that fails leaves its reason in the log.
class ExcelAutomation final : public XlAutomation {
 public:
  explicit ExcelAutomation(ReasonLog& log, std::wstring progId = L"Excel.Application",
                           BusyLimits busy = {});
  ~ExcelAutomation() override;
  ExcelAutomation(const ExcelAutomation&) = delete;
  ExcelAutomation& operator=(const ExcelAutomation&) = delete;

  // Answers from the registration of the program name; starts nothing.
  bool CanCreateApplication() override;
  std::unique_ptr<XlApplication> CreateApplication() override;

  // The calls made into Excel so far, name look-ups and tries again included.
  long Calls() const;

 private:
  std::wstring progId_;
  BusyLimits busy_;
  ReasonLog& log_;
  bool startedCom_ = false;
  std::shared_ptr<Conversation> conversation_;
};

}  // namespace sheet::excel
