#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

#include "window/desktop_services.h"

// Records what the window asks of the desktop instead of opening or showing anything; the
// program's folder is a fresh temporary one.
class FakeDesktopServices final : public window::DesktopServices {
 public:
  void OpenUrl(const QString& address) override { openedUrls << address; }
  void ShowNotice(QWidget* parent, const QString& text) override {
    notices << text;
    if (onNotice) onNotice(parent);
  }
  QString ProgramFolder() override { return programFolder; }
  QDate Today() override { return today; }

  QTemporaryDir folder;
  QString programFolder = folder.path();
  QDate today{2026, 1, 31};
  QStringList openedUrls;
  QStringList notices;
  std::function<void(QWidget*)> onNotice;
};
