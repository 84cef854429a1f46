#include "presentation/maskbackground.h"

#include "presentation/cbitmapex.h"

#include <QImage>

void MaskBackground(QImage &frame, const PixelRect &area, int layerColor, int percent)
{
    if (frame.isNull() || frame.depth() <= 8)
        return;
    if (frame.format() != QImage::Format_RGB32)
        frame = frame.convertToFormat(QImage::Format_RGB32);
    // The layer has one colour and the frame's size, so the blend works in place on the frame
    // instead of on copies of it.
    const CBitmapEx::BlendClip clip =
        CBitmapEx::clipBlend(frame.width(), frame.height(), frame.width(), frame.height(),
                             area.left, area.top, area.width() - 1, area.height() - 1);
    if (clip.isEmpty())
        return;
    const quint32 a = CBitmapEx::blendWeight(percent);
    const quint32 b = 256 - a;
    // Red and blue are blended together, in two 16-bit lanes of one word: no lane can carry
    // into the next, since layer * a + pixel * b stays below 256 * 256. The result equals the
    // blend channel by channel, with a quarter less work for the full screen behind the menu.
    const quint32 red = quint32(layerColor & 0xff) * a;
    const quint32 green = quint32((layerColor >> 8) & 0xff) * a;
    const quint32 blue = quint32((layerColor >> 16) & 0xff) * a;
    const quint32 layerRedBlue = (red << 16) | blue;
    const quint32 layerGreen = green << 8;
    for (int y = clip.y0; y <= clip.y0 + clip.ch; ++y) {
        quint32 *pixel = reinterpret_cast<quint32 *>(frame.scanLine(y)) + clip.x0;
        for (int c = 0; c <= clip.cw; ++c) {
            const quint32 p = pixel[c];
            const quint32 redBlue = (((p & 0x00ff00ffU) * b + layerRedBlue) >> 8) & 0x00ff00ffU;
            const quint32 greenOnly = (((p & 0x0000ff00U) * b + layerGreen) >> 8) & 0x0000ff00U;
            pixel[c] = 0xff000000U | redBlue | greenOnly;
        }
    }
}
