#pragma once

class QLabel;

namespace window {

// Makes assistive technology treat the label as status text: a status bar whose name is the
// label's text. QLabel tells screen readers of each new text itself.
void MarkAsStatusText(QLabel* label);

}  // namespace window
