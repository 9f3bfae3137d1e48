#pragma once

#include <QObject>

namespace window {

// Held by a press of the schedule button for as long as it runs, which with Excel may be seconds
// in which the window goes on painting and answering its messages. The schedule reads the
// window's fields as it goes, so they must stay as they were at the press: the user's input is
// dropped meanwhile, as a disabled window drops it, drags and drops among it. `End` takes in what
// came in during the press, the input in it dropped, so that none of it is replayed after; a
// close of the window asked for meanwhile comes then, once the schedule is done. The wait cursor
// shows while it lasts; `underWay` tells the window that a press runs. A press left by an
// exception runs nothing on its way out: it only puts back the input, the cursor and `underWay`.
class PressUnderWay final : public QObject {
 public:
  explicit PressUnderWay(bool& underWay);
  ~PressUnderWay() override;
  PressUnderWay(const PressUnderWay&) = delete;
  PressUnderWay& operator=(const PressUnderWay&) = delete;

  // The schedule is done: what piled up meanwhile is taken in, its input dropped.
  void End();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool& underWay_;
};

}  // namespace window
