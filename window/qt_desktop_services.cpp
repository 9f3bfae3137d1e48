#include "window/qt_desktop_services.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "desktop/web_page.h"
#include "window/notice_title.h"

namespace window {

QtDesktopServices::QtDesktopServices(sheet::ReasonLog& log) : log_(log) {}

void QtDesktopServices::OpenUrl(const QString& address) { desktop::OpenWebPage(address, log_); }

void QtDesktopServices::ShowNotice(QWidget* parent, const QString& text) {
  // Before the window is first shown, the box stands on its own in the middle of the screen.
  QWidget* owner = parent && parent->isVisible() ? parent : nullptr;
  QMessageBox box(QMessageBox::Warning, NoticeTitle(), text, QMessageBox::Ok, owner);
  box.setWindowModality(Qt::WindowModal);
  box.exec();
}

QString QtDesktopServices::ProgramFolder() { return QCoreApplication::applicationDirPath(); }

QDate QtDesktopServices::Today() { return QDate::currentDate(); }

}  // namespace window
