#include "desktop/hand_over_names.h"

#include <QRegularExpression>

#include "sheet/xlsx/spreadsheet_desktop.h"

namespace desktop {

bool IsHandOverFolderName(const QString& name) {
  static const QRegularExpression ours(QLatin1String("^") + QLatin1String(kHandOverFolderPrefix) +
                                       QLatin1String("[A-Za-z0-9]{6}$"));
  return ours.match(name).hasMatch();
}

bool IsHandedOverFileName(const QString& name) {
  const QString stem = QString::fromLatin1(sheet::xlsx::kHandedOverFileStem);
  return name == stem + QStringLiteral(".xlsx");
}

}  // namespace desktop
