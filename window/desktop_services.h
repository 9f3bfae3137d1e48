#pragma once

#include <QDate>
#include <QString>

class QWidget;

namespace window {

// What the window asks of the desktop beyond its own widgets. Tests put a recording stand-in in
// its place, since an offscreen session has no browser and a modal box would block them.
class DesktopServices {
 public:
  virtual ~DesktopServices() = default;

  // Hands the address to the user's browser and returns at once.
  virtual void OpenUrl(const QString& address) = 0;
  // A modal notice with the warning icon and a single OK button.
  virtual void ShowNotice(QWidget* parent, const QString& text) = 0;
  // The folder of the running program.
  virtual QString ProgramFolder() = 0;
  virtual QDate Today() = 0;
};

}  // namespace window
