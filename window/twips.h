#pragma once

#include <QRect>

namespace window {

// Converts a position given in twips (1/1440 inch) to pixels at the screen's logical resolution:
// 15 twips a pixel at 96 dots an inch.
QRect TwipsToPixels(int left, int top, int width, int height, int logicalDpi);

}  // namespace window
