#pragma once

#include "presentation/screenlayout.h"

class PresentationRenderer;
class QImage;
class QMouseEvent;
class QPoint;
class QSize;
class QWidget;
class VorlentDataset;

// What the presentation window and the preview share as windows that show a rendered screen:
// their size and clicks in pixels of the frame, and one paint of the whole frame.

QSize ClientPixelSize(const QWidget &window);

// The click areas are in pixels of the frame.
QPoint FramePixelPosition(const QWidget &window, const QMouseEvent &event);

// Dots per inch of the window's screen in device pixels; 96 while it has no screen.
int ScreenDpi(const QWidget &window);

// Renders the project into frame at the window's pixel size and copies it to the window in one
// step, so nothing flickers; returns the layout of what is now on the window. Call from paintEvent.
ScreenLayout PaintScreenFrame(QWidget &window, PresentationRenderer &renderer, QImage &frame,
                              const VorlentDataset &project);
