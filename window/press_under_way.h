#pragma once

#include <QObject>

namespace window {

// Held by a press of the schedule button for as long as it runs, which with Excel may be seconds
// in which the window goes on painting and answering its messages. The schedule reads the
// window's fields as it goes, so they must stay as they were at the press: the user's input is
// dropped meanwhile, as a disabled window drops it, and what came in during the press is taken in
// at its end and the input in it dropped, so that none of it is replayed after; a close of the
// window asked for meanwhile comes then, once the schedule is done. The wait cursor shows while
// it lasts; `underWay` tells the window that a press runs.
class PressUnderWay final : public QObject {
 public:
  explicit PressUnderWay(bool& underWay);
  ~PressUnderWay() override;
  PressUnderWay(const PressUnderWay&) = delete;
  PressUnderWay& operator=(const PressUnderWay&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool& underWay_;
};

}  // namespace window
