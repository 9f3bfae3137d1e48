#pragma once

#include <QLoggingCategory>

#include "sheet/reason_log.h"

namespace window {

// The program's log: why a step was skipped. Silent unless asked for, as with
// QT_LOGGING_RULES="loan.calculator.info=true".
Q_DECLARE_LOGGING_CATEGORY(programLog)

// The reasons of the layers below the window, written to the program's log.
class ProgramLog final : public sheet::ReasonLog {
 public:
  void Note(const std::string& reason) override;
};

}  // namespace window
