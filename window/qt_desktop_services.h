#pragma once

#include "desktop_services.h"

// The desktop as Qt reaches it: the browser through the desktop's URL handler (the shell on
// Windows), notices as message boxes.
class QtDesktopServices final : public DesktopServices {
 public:
  void OpenUrl(const QString& address) override;
  void ShowNotice(QWidget* parent, const QString& text) override;
  QString ProgramFolder() override;
  QDate Today() override;
};
