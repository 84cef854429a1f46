#pragma once

#include "project/fillmode.h"

#include <QSize>
#include <QtGlobal>

class CPicture;
class QImage;
class QPainter;
class QString;

/** Everything besides the picture that decides how a screen of the image viewer looks. */
struct ViewerFrameLayout
{
    QSize size; // device pixels
    qreal devicePixelRatio = 1.0;
    FillMode fillMode = FillMode::FillNormal;
    int background = 0; // RGB1, red in the lowest byte

    friend bool operator==(const ViewerFrameLayout &, const ViewerFrameLayout &) = default;
};

// Paints one whole screen: the background with a thin black edge, then the picture fitted by
// the fill mode against the whole screen, or, with no picture, the dark red frame and cross
// that tell the presenter this picture could not be shown.
void PaintViewerFrame(QPainter &painter, const ViewerFrameLayout &layout, const CPicture *picture);

// The size to decode a picture of wholeSize pixels at for this screen: the size it is drawn at
// by the fill mode (a zoomed picture overhangs the screen in one direction). A picture that
// is drawn larger than it is in either direction is decoded whole, so that nothing is
// enlarged that the whole picture would not have been.
QSize ViewerDecodeSize(const QSize &wholeSize, const ViewerFrameLayout &layout);

// Decodes the picture at path at its screen size and composes its screen. Safe on any thread: it
// touches nothing but its own picture and image. A null image for an empty size.
QImage ComposeViewerFrame(const QString &path, const ViewerFrameLayout &layout);
