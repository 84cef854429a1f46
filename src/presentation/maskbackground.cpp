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
    const unsigned a = CBitmapEx::blendWeight(percent);
    const unsigned b = 256 - a;
    const unsigned red = unsigned(layerColor & 0xff) * a;
    const unsigned green = unsigned((layerColor >> 8) & 0xff) * a;
    const unsigned blue = unsigned((layerColor >> 16) & 0xff) * a;
    for (int y = clip.y0; y <= clip.y0 + clip.ch; ++y) {
        auto *pixel = reinterpret_cast<QRgb *>(frame.scanLine(y)) + clip.x0;
        for (int c = 0; c <= clip.cw; ++c, ++pixel) {
            const QRgb p = *pixel;
            *pixel = qRgb(int((red + unsigned(qRed(p)) * b) >> 8),
                          int((green + unsigned(qGreen(p)) * b) >> 8),
                          int((blue + unsigned(qBlue(p)) * b) >> 8));
        }
    }
}
