#include "window/twips.h"

#include <QtMath>

namespace window {

namespace {
constexpr double kTwipsPerInch = 1440;
}

QRect TwipsToPixels(int left, int top, int width, int height, int logicalDpi) {
  const auto pixels = [logicalDpi](int twips) {
    return qRound(twips * logicalDpi / kTwipsPerInch);
  };
  return {pixels(left), pixels(top), pixels(width), pixels(height)};
}

}  // namespace window
