#include "window/status_text.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace window {

namespace {

constexpr char kStatusTextProperty[] = "loanStatusText";

class StatusText final : public QAccessibleWidget {
 public:
  explicit StatusText(QLabel* label) : QAccessibleWidget(label, QAccessible::StatusBar) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return static_cast<const QLabel*>(widget())->text();
    }
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* StatusTextFor(const QString&, QObject* object) {
  auto* label = qobject_cast<QLabel*>(object);
  if (!label || !label->property(kStatusTextProperty).toBool()) return nullptr;
  return new StatusText(label);
}

}  // namespace

void MarkAsStatusText(QLabel* label) {
  // Installing the same factory again changes nothing.
  QAccessible::installFactory(StatusTextFor);
  label->setProperty(kStatusTextProperty, true);
}

}  // namespace window
