#include "qt_desktop_services.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

#include "notice_title.h"

void QtDesktopServices::OpenUrl(const QString& address) {
  QDesktopServices::openUrl(QUrl(address));
}

void QtDesktopServices::ShowNotice(QWidget* parent, const QString& text) {
  // Before the window is first shown, the box stands on its own in the middle of the screen.
  QWidget* owner = parent && parent->isVisible() ? parent : nullptr;
  QMessageBox box(QMessageBox::Warning, NoticeTitle(), text, QMessageBox::Ok, owner);
  box.setWindowModality(Qt::WindowModal);
  box.exec();
}

QString QtDesktopServices::ProgramFolder() { return QCoreApplication::applicationDirPath(); }

QDate QtDesktopServices::Today() { return QDate::currentDate(); }
