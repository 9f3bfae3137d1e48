#pragma once

class QWidget;

namespace window {

// Shows a top-level window with its frame, not only its client area, centred on its screen's
// available area.
void ShowFrameCentred(QWidget& window);

}  // namespace window
