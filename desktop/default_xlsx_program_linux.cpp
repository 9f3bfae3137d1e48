#include <QProcess>
#include <QStandardPaths>

#include "desktop/default_xlsx_program.h"
#include "desktop/platform_paths.h"

namespace desktop {

namespace {

constexpr int kQueryMilliseconds = 3000;
const char* const kXlsxType = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

QString XdgOpen() { return QStandardPaths::findExecutable(QStringLiteral("xdg-open")); }

// Whether the desktop names a default application for files of the type.
bool DesktopOpens(const QString& xdgMime, const char* type) {
  QProcess query;
  query.start(xdgMime,
              {QStringLiteral("query"), QStringLiteral("default"), QString::fromLatin1(type)});
  if (!query.waitForFinished(kQueryMilliseconds)) {
    query.kill();
    query.waitForFinished();
    return false;
  }
  return query.exitCode() == 0 && !query.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

std::optional<sheet::xlsx::SpreadsheetProgram> DefaultXlsxProgram() {
  const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (xdgMime.isEmpty() || XdgOpen().isEmpty()) return std::nullopt;
  if (!DesktopOpens(xdgMime, kXlsxType)) return std::nullopt;
  return sheet::xlsx::SpreadsheetProgram{};
}

bool OpenAsDoubleClicked(const std::filesystem::path& file, sheet::ReasonLog& log) {
  QProcess process;
  process.setProgram(XdgOpen());
  process.setArguments({PathText(file)});
  if (process.startDetached()) return true;
  log.Note("Opening " + file.string() + " with xdg-open: " + process.errorString().toStdString());
  return false;
}

}  // namespace desktop
