#include "window/program_log.h"

namespace window {

Q_LOGGING_CATEGORY(programLog, "loan.calculator", QtWarningMsg)

void ProgramLog::Note(const std::string& reason) {
  qCInfo(programLog).noquote() << QString::fromStdString(reason);
}

}  // namespace window
