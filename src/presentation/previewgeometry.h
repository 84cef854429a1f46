#pragma once

#include <QRect>

// The preview's own place: the top-left corner of the primary monitor, a divisor-th of its
// width and height (whole pixels, rounded down). A divisor below 1, which only a hand-edited
// project holds, counts as the default 2.
QRect PreviewWindowRect(const QRect &primaryMonitor, int divisor);
