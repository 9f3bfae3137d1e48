#pragma once

#include <memory>
#include <string>

#include "sheet/reason_log.h"
#include "sheet/spreadsheet.h"

namespace sheet::excel {

struct Conversation;

// Microsoft Excel through its automation object model, bound late: every member is called by
// name. What the program writes into a sheet is kept here and sent in blocks (an array to a
// range's Value) before anything else happens to the workbook, and reads are answered from what
// was sent, asking Excel only where it decided what to store, as for a typed currency text.
// Every call that Excel refuses leaves its reason in the log.
class ExcelAutomation final : public XlAutomation {
 public:
  explicit ExcelAutomation(ReasonLog& log, std::wstring progId = L"Excel.Application");
  ~ExcelAutomation() override;
  ExcelAutomation(const ExcelAutomation&) = delete;
  ExcelAutomation& operator=(const ExcelAutomation&) = delete;

  // Answers from the registration of the program name; starts nothing.
  bool CanCreateApplication() override;
  std::unique_ptr<XlApplication> CreateApplication() override;

  // The calls made into Excel so far, name look-ups included.
  long Calls() const;

 private:
  std::wstring progId_;
  ReasonLog& log_;
  bool startedCom_ = false;
  std::shared_ptr<Conversation> conversation_;
};

}  // namespace sheet::excel
