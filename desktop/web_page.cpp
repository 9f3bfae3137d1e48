#include "desktop/web_page.h"

#include <QDesktopServices>
#include <QUrl>

namespace desktop {

void OpenWebPage(const QString& address, sheet::ReasonLog& log) {
  if (!QDesktopServices::openUrl(QUrl(address))) {
    log.Note("Opening " + address.toStdString() + ": the desktop has no browser for it");
  }
}

}  // namespace desktop
