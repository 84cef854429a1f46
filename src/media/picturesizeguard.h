#pragma once

#include <QSize>

class QByteArray;

/**
 * What a picture file may make its decoder fill. A header states the size in a few bytes, and
 * a decoder fills that size whatever follows, so a file cut off early or made to exhaust memory
 * can cost seconds on the UI thread and hundreds of megabytes of nothing.
 */

// The size in pixels the decoder of the named format will fill for these bytes: the size the
// reader states, or more where the format's decoder draws on a larger canvas than it reports.
// An unknown size comes back as 1 by 1.
QSize DecodedCanvasSize(const QByteArray &bytes, const QByteArray &format, const QSize &statedSize);

// False when a side is longer than 65,535 pixels, the most a JPEG or a GIF can state: Qt's
// smooth scaling, which draws every picture, reads past the picture when it scales to a side of
// half a million pixels, and takes many seconds before that. An unknown size passes.
bool HasDrawableSides(const QSize &size);

// True when the canvas holds many more pixels than the densest coding of the format packs into
// these bytes, and more than a picture too small to weigh.
bool CanvasOutgrowsItsBytes(const QSize &canvas, const QByteArray &bytes, const QByteArray &format);
