#include "window/frame_centring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace window {
namespace {

QMargins FrameMargins(const QWidget& window) {
  return window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
}

void CentreFrame(QWidget& window, const QMargins& frame) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect outer(QPoint(), window.size().grownBy(frame));
  outer.moveCenter(screen->availableGeometry().center());
  // The client area is placed, not the frame: QWidget::move would turn a frame position into the
  // client's with a frame that it may not have learnt yet.
  window.setGeometry(outer.marginsRemoved(frame));
}

// X11 window managers tell the frame only once they have put the window on screen, so the first
// centring had to assume one; this centres the window again when it first appears with a frame
// other than the one assumed.
class CentreAgainWhenShown final : public QObject {
 public:
  CentreAgainWhenShown(QWidget& window, const QMargins& assumed)
      : QObject(&window), window_(window), assumed_(assumed) {
    window.windowHandle()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && window_.windowHandle()->isExposed()) {
      watched->removeEventFilter(this);
      const QMargins frame = FrameMargins(window_);
      if (frame != assumed_) CentreFrame(window_, frame);
      deleteLater();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget& window_;
  const QMargins assumed_;
};

}  // namespace

void ShowFrameCentred(QWidget& window) {
  // Making the window system's window first lets it tell the frame where it can.
  window.winId();
  const QMargins assumed = FrameMargins(window);
  CentreFrame(window, assumed);
  if (window.windowHandle()) new CentreAgainWhenShown(window, assumed);
  window.show();
}

}  // namespace window
