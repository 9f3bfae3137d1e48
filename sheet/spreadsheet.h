#pragma once

#include <memory>

#include "sheet/workbook.h"

// A spreadsheet application as the program hands it a workbook: made, given the workbook while
// it is hidden, shown to the user, or quit where it cannot work. Nothing throws; each step that
// fails answers false and leaves its reason in the log.
namespace sheet {

class XlApplication {
 public:
  virtual ~XlApplication() = default;
  // Makes a new workbook of the application that holds `book`, while the application stays
  // hidden. False where the application cannot work: it gave no new workbook, or it did not take
  // every cell, so the workbook would have a hole. A part it refuses otherwise (a chart, a page
  // set-up) is left out with its reason in the log.
  virtual bool Render(const Workbook& book) = 0;
  // Shows the application with the workbook, which is the user's from then on.
  virtual bool Show() = 0;
  // Ends the application, its workbooks unsaved and unshown, where it still answers.
  virtual bool Quit() = 0;
};

// Creates application objects: a new instance, not yet visible, or none where no spreadsheet
// application is to be had.
class XlAutomation {
 public:
  virtual ~XlAutomation() = default;
  // Whether an application is there to be created, asked without starting anything.
  virtual bool CanCreateApplication() = 0;
  virtual std::unique_ptr<XlApplication> CreateApplication() = 0;
  // In place of the application created last, which could not work: one of the next kind, where
  // there are several to choose from.
  virtual std::unique_ptr<XlApplication> CreateNextApplication() { return nullptr; }
};

// Whether a spreadsheet application can be created; asking starts none.
bool SpreadsheetIsInstalled(XlAutomation& automation);

}  // namespace sheet
