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
  QMessageBox box(QMessageBox::Warning, NoticeTitle(), text, QMessageBox::Ok, parent);
  box.setWindowModality(Qt::WindowModal);
  box.exec();
}

QString QtDesktopServices::ProgramFolder() { return QCoreApplication::applicationDirPath(); }
