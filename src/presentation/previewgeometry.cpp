#include "presentation/previewgeometry.h"

#include <algorithm>

namespace {

constexpr int kDefaultDivisor = 2;

} // namespace

QRect PreviewWindowRect(const QRect &primaryMonitor, int divisor)
{
    const int used = divisor >= 1 ? divisor : kDefaultDivisor;
    // A window needs at least one pixel, however large the divisor.
    return QRect(primaryMonitor.topLeft(), QSize(std::max(1, primaryMonitor.width() / used),
                                                 std::max(1, primaryMonitor.height() / used)));
}
