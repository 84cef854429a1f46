#pragma once

#include <QColor>

/** Colours are stored as one integer: red in the lowest byte, then green, then blue. */
namespace ColorRef {
constexpr int fromRgb(int red, int green, int blue)
{
    return (red & 0xff) | ((green & 0xff) << 8) | ((blue & 0xff) << 16);
}
inline QColor toQColor(int value)
{
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}
inline int fromQColor(const QColor &color)
{
    return fromRgb(color.red(), color.green(), color.blue());
}
} // namespace ColorRef
