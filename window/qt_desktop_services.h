#pragma once

#include "sheet/reason_log.h"
#include "window/desktop_services.h"

namespace window {

// The desktop as Qt reaches it: the browser through the desktop's URL handler (the shell on
// Windows), notices as message boxes.
class QtDesktopServices final : public DesktopServices {
 public:
  explicit QtDesktopServices(sheet::ReasonLog& log);

  void OpenUrl(const QString& address) override;
  void ShowNotice(QWidget* parent, const QString& text) override;
  QString ProgramFolder() override;
  QDate Today() override;

 private:
  sheet::ReasonLog& log_;
};

}  // namespace window
