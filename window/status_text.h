#pragma once

#include <QString>

class QLabel;

namespace window {

// Makes assistive technology treat the label as status text: a status bar whose name is the
// label's text.
void MarkAsStatusText(QLabel* label);

// Shows the text in the label and tells assistive technology, so that screen readers announce it.
void ShowStatusText(QLabel* label, const QString& text);

}  // namespace window
