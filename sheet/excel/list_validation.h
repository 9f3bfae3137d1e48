#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sheet/excel/dispatch_call.h"
#include "sheet/workbook.h"

namespace sheet::excel {

// The lists that cells choose from, as Validation.Add(xlValidateList) on their range. Excel reads
// a list given as Formula1 as its Data Validation dialog reads one typed there: the choices apart
// by the list separator of the user's regional settings, a comma only where that is the
// separator, so the choices are joined by the separator that Excel itself names
// (International(xlListSeparator)), asked once. A list that no separator can part (a choice holds
// it) or that is longer than Formula1 takes is left out with its reason; one that Excel refuses is
// passed over with Excel's.
class ListValidations {
 public:
  ListValidations(Conversation& conversation, IDispatch* application)
      : conversation_(conversation), application_(application) {}

  // `sheetName` names the sheet in the log.
  void Send(IDispatch* sheet, const std::string& sheetName,
            const std::vector<ListValidation>& lists);

 private:
  // Excel's list separator; none where Excel did not say.
  const std::optional<std::string>& Separator();

  Conversation& conversation_;
  IDispatch* application_;
  bool asked_ = false;
  std::optional<std::string> separator_;
};

}  // namespace sheet::excel
