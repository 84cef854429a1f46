#pragma once

#include <QRect>

/**
 * A rectangle as the presentation geometry is defined: left, top, right, bottom in signed
 * pixels, with right and bottom outside the rectangle. QRect's inclusive right edge would
 * shift every computed edge by one, so the layout arithmetic works on this type instead.
 */
struct PixelRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }
    constexpr bool contains(int x, int y) const
    {
        return x >= left && x < right && y >= top && y < bottom;
    }
    QRect toQRect() const { return QRect(left, top, width(), height()); }
    static PixelRect fromQRect(const QRect &r)
    {
        return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }
    friend constexpr bool operator==(const PixelRect &, const PixelRect &) = default;
};
