#include "window/press_under_way.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QEvent>

namespace window {

namespace {

// Enough to take in all that waits, which the platform may hand over in more than one round (on
// Windows, a message becomes Qt's event in one and reaches the window in the next); a bound should
// something keep events coming. Counted in rounds, not in time, which a busy machine would use up
// with input still waiting, to be replayed after the press.
constexpr int kMostRounds = 50;

}  // namespace

PressUnderWay::PressUnderWay(bool& underWay) : underWay_(underWay) {
  underWay_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QCoreApplication::instance()->installEventFilter(this);
}

void PressUnderWay::End() {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  for (int round = 0; round < kMostRounds && dispatcher->processEvents(QEventLoop::AllEvents);
       ++round) {
  }
}

PressUnderWay::~PressUnderWay() {
  QCoreApplication::instance()->removeEventFilter(this);
  QApplication::restoreOverrideCursor();
  underWay_ = false;
}

// What a disabled widget ignores.
bool PressUnderWay::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

}  // namespace window
