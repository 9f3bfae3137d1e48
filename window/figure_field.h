#pragma once

class QLineEdit;

namespace window {

// A figure longer than its field shows its leading digits, as a native text box does, and the
// whole figure as its tooltip. Qt would keep the end in view and hide the leading digits, so that
// 157061292.62 read as 57061292.62. A field the user is typing in keeps its cursor.
void ShowFigureFromItsStart(QLineEdit& field);

}  // namespace window
