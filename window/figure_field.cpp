#include "window/figure_field.h"

#include <QLineEdit>
#include <QStyle>

namespace window {

namespace {

// QLineEdit keeps this many pixels free on each side of its text, inside the frame.
constexpr int kTextMargin = 2;

bool FitsIn(const QLineEdit& field) {
  const int frame = field.hasFrame()
                        ? field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &field)
                        : 0;
  const QMargins margins = field.textMargins();
  const int room =
      field.contentsRect().width() - 2 * frame - 2 * kTextMargin - margins.left() - margins.right();
  return field.fontMetrics().horizontalAdvance(field.text()) <= room;
}

}  // namespace

void ShowFigureFromItsStart(QLineEdit& field) {
  if (!field.hasFocus()) field.setCursorPosition(0);
  field.setToolTip(FitsIn(field) ? QString() : field.text());
}

}  // namespace window
