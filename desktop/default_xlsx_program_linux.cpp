#include <QProcess>
#include <QStandardPaths>

#include "desktop/default_xlsx_program.h"
#include "desktop/platform_paths.h"

namespace desktop {

namespace {

constexpr int kQueryMilliseconds = 3000;
const char* const kXlsxType = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

// Whether the desktop names a default application for .xlsx files.
bool DesktopOpensXlsx(const QString& xdgMime) {
  QProcess query;
  query.start(xdgMime,
              {QStringLiteral("query"), QStringLiteral("default"), QString::fromLatin1(kXlsxType)});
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
  const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (xdgMime.isEmpty() || xdgOpen.isEmpty() || !DesktopOpensXlsx(xdgMime)) return std::nullopt;
  return sheet::xlsx::SpreadsheetProgram{{CommandPart(xdgOpen)}};
}

}  // namespace desktop
