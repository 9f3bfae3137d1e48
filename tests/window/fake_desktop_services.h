#pragma once

#include <QString>
#include <QStringList>

#include "desktop_services.h"

// Records what the window asks of the desktop instead of opening or showing anything.
class FakeDesktopServices final : public DesktopServices {
 public:
  void OpenUrl(const QString& address) override { openedUrls << address; }
  void ShowNotice(QWidget*, const QString& text) override { notices << text; }

  QStringList openedUrls;
  QStringList notices;
};
